#pragma once
// The memo aids of a module's form (nEditorTexto_U.h) from the command line:
//   menu-texto CLASS FIELD
//       the field's insertion menus: each group, each item with what it inserts
//   inserir-texto CLASS FIELD MENU ITEM [KEY=VALUE ...] [--de N] [--ate M]
//       the item replaces the characters N..M of the field's text on the row
//       named (from 0; without --de at the end, without --ate at N), the row
//       is saved and its new text printed; the menu's own name inserts nothing
//   dica-script CLASS FIELD --linha TEXT --coluna N
//       the parameter hint with the caret at column N (from 1) of that line
//   saltar-bloco CLASS FIELD --arquivo FILE --linha L --coluna C
//       where the block jump takes the caret from line L, column C (from 1)
//       of the script in FILE
// Exit codes as the module commands': 2 an unknown class, field, menu or item.
#include <string>

namespace fw {
class TnTabelaComandos;
}

namespace host {

inline constexpr const char* kPrefixoMenuTexto = "Menu ";
inline constexpr const char* kPrefixoDialogoTexto = "Diálogo: ";
inline constexpr const char* kSetaInsercao = " -> ";
inline constexpr const char* kTextoNadaInserido = "Nada inserido: o próprio menu não insere texto";
inline constexpr const char* kTextoSemMenuTexto = "O campo %s não tem menu de inserção";
inline constexpr const char* kTextoSemDica = "Sem dica de parâmetro";
inline constexpr const char* kPrefixoFuncaoDica = "Função: ";
inline constexpr const char* kPrefixoParametroDica = "Parâmetro: ";
inline constexpr const char* kPrefixoPosicaoSalto = "Linha ";

void AdicionarComandosEditorTexto(fw::TnTabelaComandos& tabela);

}  // namespace host
