# Writes SOURCE, which defines the function NAME of assets/pictures.h with the bytes of PICTURE.
file(READ ${PICTURE} bytes HEX)
string(REGEX REPLACE "(..)" "0x\\1," bytes ${bytes})
file(WRITE ${SOURCE} "#include \"assets/pictures.h\"

std::span<const std::uint8_t> assets::${NAME}() {
  static constexpr std::uint8_t bytes[] = {${bytes}};
  return bytes;
}
")
