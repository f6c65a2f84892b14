# Writes a help2man include file with a COMMANDS section: the --help of each subcommand, as is.
# Run as: cmake -DPROGRAM=<morvalit-cli> -DOUTPUT=<file> -DCOMMANDS=encrypt,decrypt,...
#         -P ManCommands.cmake
string(REPLACE "," ";" commands "${COMMANDS}")
set(text "[COMMANDS]\n")
foreach(command ${commands})
  execute_process(COMMAND ${PROGRAM} ${command} --help OUTPUT_VARIABLE help
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\\" "\\e" help "${help}")
  string(REGEX REPLACE "(^|\n)([.'[])" "\\1\\\\&\\2" help "${help}")
  string(APPEND text ".SS ${command}\n.nf\n${help}.fi\n")
endforeach()
file(WRITE ${OUTPUT} "${text}")
