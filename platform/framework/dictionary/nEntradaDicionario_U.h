#pragma once
// A named entry of the data dictionary (DICSIMNAO, DICVALOR, CODIGOEMPRESA,
// ...): what a field bound to it looks like and offers (label, control, mask,
// format, value list, lookup, default, numbering). Declared in the *.tbl
// files with ENTRY blocks (syntax in nDicionario_U.h); the field definitions
// of the data modules and the items of parameter panels are built from them.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nTipoCampo_U.h"

namespace fw {

// The edit control a field gets. Padrao: none named (the type decides).
enum class TnTipoControle : std::uint8_t {
  Padrao, Edit, LinkEdit, Data, MesAno, Memo, Imagem, CheckBox, CheckList, Combo
};
// The control of a declaration word (EDIT, LINKEDIT, DATE, MONTHYEAR, MEMO,
// IMAGE, CHECKBOX, CHECKLIST, COMBO); nullopt for an unknown word.
std::optional<TnTipoControle> LerTipoControle(std::string_view palavra);

// The expression slots of a field (texts in the language of nExpressaoCampo_U.h).
enum class TnSlotExpressao : std::uint8_t { Valor, Enabled, Required, Visible, Clear, Mascara };
constexpr int kQuantidadeSlots = 6;
// VALUE, ENABLED, REQUIRED, VISIBLE, CLEAR, MASK and back.
std::string_view NomeSlotExpressao(TnSlotExpressao slot);
std::optional<TnSlotExpressao> LerSlotExpressao(std::string_view palavra);

// One "caption=value" of a value list.
struct TnNomeValor {
  std::string legenda;
  std::string valor;
  bool operator==(const TnNomeValor&) const = default;
};

// A value list ("NomesValores"): the captions offered and the values stored.
class TnNomesValores {
 public:
  TnNomesValores() = default;
  explicit TnNomesValores(std::vector<TnNomeValor> itens) : itens_(std::move(itens)) {}

  // Reads one line per item, or items separated by " | " or by ";". Each item
  // is "caption=value" (the first '=' splits); an item without '=' is both
  // caption and value. Blanks around captions and values and empty items are
  // dropped.
  static TnNomesValores Ler(std::string_view texto);
  // The list written back: one "caption=value" per line, joined by separador.
  std::string Escrever(std::string_view separador = "\n") const;

  const std::vector<TnNomeValor>& Itens() const { return itens_; }
  bool Vazia() const { return itens_.empty(); }
  // Caption of a stored value and value of a caption (captions compared
  // without regard to case); nullopt when not in the list.
  std::optional<std::string> LegendaDoValor(std::string_view valor) const;
  std::optional<std::string> ValorDaLegenda(std::string_view legenda) const;
  bool ContemValor(std::string_view valor) const { return LegendaDoValor(valor).has_value(); }

  bool operator==(const TnNomesValores&) const = default;

 private:
  std::vector<TnNomeValor> itens_;
};

// Lookup into a registry: the module opened by class name, its lookup twin,
// the fields matched and the result fields copied back.
struct TnLookupEntrada {
  std::string cadastro;          // LinkLookupCadastro: registry class, e.g. "TnRuvDMEmpresa"
  std::string dataSetNome;       // LinkLookupDataSetNome: the lookup twin's class
  std::string keyFields;         // LinkKeyFields "A;B" (empty: the field itself)
  std::string lookupKeyFields;   // LinkLookupKeyFields (empty: as keyFields)
  std::string resultField;       // LinkLookupResultField "NOMEFUNC;CPFFUNC"
  std::string mensagemInvalido;  // shown when the typed value is not found
  bool zeroNenhum = false;       // ZERONONE: 0 stands for none, never looked up
  bool semChecagem = false;      // UNCHECKED: the value may name a row still to be made; never refused
  bool Vazio() const { return cadastro.empty() && dataSetNome.empty() && resultField.empty(); }
};

// The captioned group a field is drawn in (GROUP "Dados do Processo"): a box
// with its caption around the fields, or (GROUP SEPARATOR "Filtros") a
// caption with a rule above them. The fields of one group that follow each
// other in the form make one group; a field of none (an empty caption)
// ends it.
enum class TnTipoGrupoCampo : std::uint8_t { Quadro, Separador };
struct TnGrupoCampo {
  std::string legenda;
  TnTipoGrupoCampo tipo = TnTipoGrupoCampo::Quadro;
  bool Vazio() const { return legenda.empty(); }
  bool operator==(const TnGrupoCampo&) const = default;
};
// "box" or "separator", as the faces name the kinds.
std::string_view NomeTipoGrupoCampo(TnTipoGrupoCampo tipo);

// Numbering of a key column: the next free code within the rows that share
// the other key columns, kept within the limits; or, with a sequence (AUTOINC
// SEQUENCE name), the database sequence's next value, which no other writer
// can be given.
struct TnAutoIncremento {
  bool ativo = false;
  std::int64_t limiteInferior = 1;
  std::int64_t limiteSuperior = 0;  // 0: the type's maximum
  std::string sequencia;            // empty: the next free code
  bool operator==(const TnAutoIncremento&) const = default;
};

// The limits a numeric field's value keeps (RANGE), numbers as written.
struct TnFaixaEntrada {
  std::string minimo;  // empty: no lower limit
  std::string maximo;  // empty: no upper limit
  bool Vazia() const { return minimo.empty() && maximo.empty(); }
};
// The range as a field constraint: "x >= 1 AND x <= 9999"; empty for none.
std::string TextoRestricaoFaixa(const TnFaixaEntrada& faixa);

struct TnEntradaDef {
  std::string nome;            // upper case; "TABELA_COLUNA" for a column-qualified entry
  std::optional<TnDefTipo> tipo;
  std::string label;           // DisplayLabel
  std::string hint;
  std::string displayFormat;   // "#,##0.00", "dd/mm/yyyy"
  std::string editMask;        // "99.999-999", "99.999.999/9999-99;0"
  int maxLength = 0;           // 0: from the type
  TnNomesValores nomesValores;
  std::string padrao;          // default: a literal's text, or an expression
  bool padraoEhExpressao = false;
  TnTipoControle controle = TnTipoControle::Padrao;
  bool upperCase = false;
  bool required = false;
  bool visible = true;
  bool readOnly = false;
  bool enabled = true;         // DISABLED: false (an ENABLED expression may still turn it on)
  bool opcional = false;       // OPTIONAL: not required even on a NOT NULL column
  // FIXEDKEY false, CHANGEABLEKEY true; unset: a key column may not change.
  std::optional<bool> podeAlterarChave;
  TnLookupEntrada lookup;
  TnGrupoCampo grupo;          // GROUP ["SEPARATOR"] "caption"; empty: none
  TnAutoIncremento autoIncremento;
  int tipoHora = 0;            // 0 none, 4 minutes of the day (hh:mm), 6 minutes as hours
  std::string expressoes[kQuantidadeSlots];
  // The value's constraint (CONSTRAINT, or the RANGE's text) and its message.
  TnFaixaEntrada faixa;
  std::string restricao;
  std::string mensagemRestricao;
  std::string origem;          // "file:line" of the ENTRY line
  std::string arquivo;         // the file alone
  // The line each clause was last given on: "VALUES", "DEFAULT",
  // "EXPRESSION ENABLED", ...
  std::map<std::string, int, std::less<>> linhas;

  const std::string& Expressao(TnSlotExpressao slot) const { return expressoes[static_cast<int>(slot)]; }
  // "file:line" of a clause; the ENTRY line when it was not given apart.
  std::string OrigemClausula(std::string_view clausula) const;
};

}  // namespace fw
