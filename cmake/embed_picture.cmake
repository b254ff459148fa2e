# Writes NAME.cpp, which defines the function NAME of assets/pictures.h with the two PNG files.
foreach(kind plain fine)
  file(READ ${NAME}-${kind}.png bytes HEX)
  string(REGEX REPLACE "(..)" "0x\\1," ${kind} ${bytes})
endforeach()
file(WRITE ${NAME}.cpp "#include \"assets/pictures.h\"

forms::Picture assets::${NAME}() {
  static constexpr std::uint8_t plain[] = {${plain}};
  static constexpr std::uint8_t fine[] = {${fine}};
  return {plain, fine};
}
")
