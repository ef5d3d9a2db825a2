#pragma once
// The accounting export layouts' templates read into fields. A template is
// free text holding tokens "[name;type;value1;...;valueN]": the token's
// name, its field type (1 code, 2 text, 3 date, 4 competence, 5 value, 6
// document with mask) and its formatting values in the fixed order of the
// type (size, decimals and decimal symbol for values, fill and alignment
// for types 1, 2, 5 and 6, the date or competence format and its separator
// for types 3 and 4, then the text identifier, the text replacing a null
// and the credit prefix). Text outside the tokens becomes a field of its
// own that writes that fixed text. The fields of the six sections are
// ordered by section, then by their position in the template.
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The six templates of a layout, in file order.
enum class TnRegistroLayoutContabil {
  Cabecalho = 1,
  CabecalhoGerencial = 2,
  DetalheContabil = 3,
  DetalheGerencial = 4,
  RodapeGerencial = 5,
  RodapeContabil = 6
};

// The operations a token may stand for besides a datum: 1 breaks the line.
enum class TnOperacaoLayoutPerso { Nenhuma = 0, QuebrarLinha = 1 };
// The token of the line break.
inline constexpr const char* kTokenQuebrarLinha = "QuebrarLinha";

struct TConfigCampoLayoutContabil {
  TnRegistroLayoutContabil registro = TnRegistroLayoutContabil::Cabecalho;
  int posicao = 0;  // the order of the field in its template
  std::string nome;
  int tipo = 2;
  int tamanho = -1;
  int casasDecimais = 0;
  std::string preencher;  // the fill character; empty: none
  int alinhamento = 0;    // 0 left, 1 right, 2 centred
  std::string formato;    // the date or competence format
  int identificadorTexto = 0;  // 0 none, 1 single quotes, 2 double quotes
  std::string textoFixo;  // written as the value when not empty
};

// The template's fields appended to the list (tipoArquivo: 1 fixed-width,
// 2 delimited, kept for the readers that format by it).
void CarregarCampoLayoutContabil(std::vector<TConfigCampoLayoutContabil>& lista, std::string_view modelo,
                                 int tipoArquivo, TnRegistroLayoutContabil registro);
// By section, then by position.
struct TOrdernarListaLayoutContabil {
  bool operator()(const TConfigCampoLayoutContabil& a, const TConfigCampoLayoutContabil& b) const;
};

}  // namespace corvane
