# Brings a Microsoft name as llvm-undname demangles it to the spelling of
# GNU c++filt: no access, "static" or return type, "()" for "(void)", no
# class keys or __ptr64, and no blank before "*" and "&".
s/^(public|protected|private): //
s/^(static|virtual) //
s/^.*__cdecl //
s/\(void\)$/()/
s/\b(class|struct|enum|union) //g
s/ __ptr64//g
s/ ([*&])/\1/g
