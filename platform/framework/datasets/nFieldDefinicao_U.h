#pragma once
// The definition of one field of a data module (TnFieldDefinicao): what the
// column and its dictionary entry say of it, plus what the module sets from
// code. Plain data: the dataset layer binds it to its fields and controls.
//
// A property set from code is marked fixed (DicListaProperty), and a later
// AplicarEntrada leaves it as it is; the list starts with the names the
// system always keeps (kDicListaPropertyPadrao) and can be replaced whole.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {

inline constexpr std::string_view kDicListaPropertyPadrao[] = {
    "DepoisConfigurar", "Visible", "NomePage", "Required", "Enabled", "Expressoes", "NomesValores",
    "LinkLookupCadastro"};

using TnListaPropriedades = std::set<std::string, TnMenorSemCaixa>;

// A field's cell in a rows-by-columns grid of its form: the web client lays
// the fields of one grid out as one table, with the row and column titles,
// its rows and columns by their numbers (equal numbers: in the order the
// fields first name them); the other faces list the fields as they come.
// An empty grid name: no grid.
struct TnPosicaoGrade {
  std::string grade;
  std::string linha;
  std::string coluna;
  int numeroLinha = 0;
  int numeroColuna = 0;
  bool Vazia() const { return grade.empty(); }
};

class TnFieldDefinicao {
 public:
  TnFieldDefinicao();
  explicit TnFieldDefinicao(std::string fieldName);

  const std::string& FieldName() const { return fieldName_; }
  const std::string& NomeEntrada() const { return nomeEntrada_; }
  // The entry's own label, kept for CorrigirDisplayLabel.
  const std::string& LabelDicionario() const { return labelDicionario_; }
  const TnDefTipo& Tipo() const { return tipo_; }
  bool EhChave() const { return ehChave_; }

  const std::string& DisplayLabel() const { return displayLabel_; }
  void SetDisplayLabel(std::string v) { Fixar("DisplayLabel", displayLabel_, std::move(v)); }
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string v) { Fixar("Hint", hint_, std::move(v)); }
  bool Required() const { return required_; }
  void SetRequired(bool v) { Fixar("Required", required_, v); }
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { Fixar("Visible", visible_, v); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v) { Fixar("Enabled", enabled_, v); }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { Fixar("ReadOnly", readOnly_, v); }
  bool Oculto() const { return oculto_; }  // never shown, not even as a grid column
  bool NaoImportar() const { return naoImportar_; }
  void SetNaoImportar(bool v) { Fixar("NaoImportar", naoImportar_, v); }
  // Whether a saved row's key may still change (key columns: no).
  bool PodeAlterarChave() const { return podeAlterarChave_; }
  void SetPodeAlterarChave(bool v) { Fixar("PodeAlterarChave", podeAlterarChave_, v); }
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int v) { Fixar("MaxLength", maxLength_, v); }
  bool UpperCase() const { return upperCase_; }
  const std::string& DisplayFormat() const { return displayFormat_; }
  void SetDisplayFormat(std::string v) { Fixar("DisplayFormat", displayFormat_, std::move(v)); }
  const std::string& EditMask() const { return editMask_; }
  void SetEditMask(std::string v) { Fixar("EditMask", editMask_, std::move(v)); }
  TnTipoControle TipoControle() const { return tipoControle_; }
  void SetTipoControle(TnTipoControle v) { Fixar("TipoControle", tipoControle_, v); }
  int TipoHora() const { return tipoHora_; }
  void SetTipoHora(int v) { Fixar("TipoHora", tipoHora_, v); }
  const std::string& NomePage() const { return nomePage_; }
  void SetNomePage(std::string v) { Fixar("NomePage", nomePage_, std::move(v)); }
  // Pinned: kept at the top of the form, above its pages, and listed first.
  bool Fixado() const { return fixado_; }
  void SetFixado(bool v) { Fixar("Fixado", fixado_, v); }
  const TnPosicaoGrade& PosicaoGrade() const { return posicaoGrade_; }
  void SetPosicaoGrade(TnPosicaoGrade v) { Fixar("PosicaoGrade", posicaoGrade_, std::move(v)); }
  // The captioned group (a box or a separator) the form draws it in; the
  // fields of one group that follow each other are one group. Empty: none.
  const TnGrupoCampo& Grupo() const { return grupo_; }
  void SetGrupo(TnGrupoCampo v) { Fixar("Grupo", grupo_, std::move(v)); }

  const TnNomesValores& NomesValores() const { return nomesValores_; }
  void SetNomesValores(TnNomesValores v) { Fixar("NomesValores", nomesValores_, std::move(v)); }
  // Rebuilds the value list at run time from text (lines, " | " or ";").
  void TrocarNomesValores(std::string_view texto) { SetNomesValores(TnNomesValores::Ler(texto)); }

  // Default: a literal's text, or an expression.
  const std::string& ValorPadrao() const { return valorPadrao_; }
  bool ValorPadraoEhExpressao() const { return valorPadraoEhExpressao_; }
  void SetValorPadrao(std::string texto, bool ehExpressao = false);

  const TnAutoIncremento& AutoIncrementar() const { return autoIncremento_; }

  const std::string& LinkLookupCadastro() const { return lookup_.cadastro; }
  void SetLinkLookupCadastro(std::string v) { Fixar("LinkLookupCadastro", lookup_.cadastro, std::move(v)); }
  const std::string& LinkLookupDataSetNome() const { return lookup_.dataSetNome; }
  void SetLinkLookupDataSetNome(std::string v) {
    Fixar("LinkLookupDataSetNome", lookup_.dataSetNome, std::move(v));
  }
  // This side's fields matched against the registry's; empty: the field itself.
  std::string LinkKeyFields() const { return lookup_.keyFields.empty() ? fieldName_ : lookup_.keyFields; }
  void SetLinkKeyFields(std::string v) { Fixar("LinkKeyFields", lookup_.keyFields, std::move(v)); }
  std::string LinkLookupKeyFields() const;  // empty: as LinkKeyFields
  void SetLinkLookupKeyFields(std::string v) { Fixar("LinkLookupKeyFields", lookup_.lookupKeyFields, std::move(v)); }
  const std::string& LinkLookupResultField() const { return lookup_.resultField; }
  void SetLinkLookupResultField(std::string v) {
    Fixar("LinkLookupResultField", lookup_.resultField, std::move(v));
  }
  const std::string& MensagemValorInvalido() const { return lookup_.mensagemInvalido; }
  void SetMensagemValorInvalido(std::string v) {
    Fixar("MensagemValorInvalido", lookup_.mensagemInvalido, std::move(v));
  }
  bool TemLookup() const { return !lookup_.cadastro.empty() || !lookup_.dataSetNome.empty(); }
  // A 0 stands for none (ZERONONE): the save does not look it up.
  bool LookupZeroNenhum() const { return lookup_.zeroNenhum; }
  // The value may name a row still to be made (UNCHECKED): never refused.
  bool LookupSemChecagem() const { return lookup_.semChecagem; }

  // A constraint on the field's own value (the filter language, as
  // TnField::CustomConstraint: "x >= 1 AND x <= 9999") and the message shown
  // when a value breaks it (empty: the dataset's own).
  const std::string& Restricao() const { return restricao_; }
  const std::string& MensagemRestricao() const { return mensagemRestricao_; }
  void SetRestricao(std::string texto, std::string mensagem = {});

  // Expression slots (texts); ForcarValor makes the value slot overwrite
  // what was typed instead of only proposing it. Setting any marks "Expressoes".
  const std::string& Expressao(TnSlotExpressao slot) const { return expressoes_[static_cast<int>(slot)]; }
  void SetExpressao(TnSlotExpressao slot, std::string texto);
  bool ForcarValor() const { return forcarValor_; }
  void SetForcarValor(bool v) { Fixar("Expressoes", forcarValor_, v); }
  // In cloud mode a forced value is the expression's: the person does not
  // type it unless this lets them (their value stands until the fields the
  // expression reads change again).
  bool PermiteAlterarValorCloud() const { return permiteAlterarValorCloud_; }
  void SetPermiteAlterarValorCloud(bool v) { Fixar("Expressoes", permiteAlterarValorCloud_, v); }
  // Whether, in that mode, the value is the expression's alone.
  bool ValorSoDaExpressao(bool cloud) const {
    return cloud && forcarValor_ && !permiteAlterarValorCloud_ && !Expressao(TnSlotExpressao::Valor).empty();
  }
  // The switch that turns the slots on or off.
  bool Expressoes() const { return expressoesAtivas_; }
  void SetExpressoes(bool v) { Fixar("Expressoes", expressoesAtivas_, v); }

  // The properties a re-application of the dictionary leaves alone.
  bool EhFixa(std::string_view propriedade) const { return fixas_.count(propriedade) > 0; }
  void SetDicLista(std::string_view propriedade) { fixas_.emplace(propriedade); }
  void RemoverDicLista(std::string_view propriedade);
  // Replaces the whole list ("LinkLookupCadastro" alone, ...).
  void SetDicListaProperty(const std::vector<std::string>& propriedades);

 private:
  friend TnFieldDefinicao DefinicaoDaColuna(const TnDicionario&, std::string_view, std::string_view);
  friend void AplicarEntradaComo(TnFieldDefinicao&, const TnEntradaDef&, bool);

  template <typename T, typename V>
  void Fixar(std::string_view propriedade, T& membro, V&& valor) {
    membro = std::forward<V>(valor);
    SetDicLista(propriedade);
  }

  std::string fieldName_, nomeEntrada_, labelDicionario_;
  TnDefTipo tipo_;
  bool ehChave_ = false;
  std::string displayLabel_, hint_;
  bool required_ = false, visible_ = true, enabled_ = true, readOnly_ = false;
  bool oculto_ = false, naoImportar_ = false, podeAlterarChave_ = true, upperCase_ = false, fixado_ = false;
  int maxLength_ = 0, tipoHora_ = 0;
  std::string displayFormat_, editMask_, nomePage_;
  TnPosicaoGrade posicaoGrade_;
  TnGrupoCampo grupo_;
  TnTipoControle tipoControle_ = TnTipoControle::Padrao;
  TnNomesValores nomesValores_;
  std::string valorPadrao_;
  bool valorPadraoEhExpressao_ = false;
  TnAutoIncremento autoIncremento_;
  TnLookupEntrada lookup_;
  std::string restricao_, mensagemRestricao_;
  std::string expressoes_[kQuantidadeSlots];
  bool forcarValor_ = false, permiteAlterarValorCloud_ = false, expressoesAtivas_ = true;
  TnListaPropriedades fixas_;
};

// The definition of a table's column: the column's name, type, required and
// caption, then everything its entry (EntradaDaColuna) gives, all applied.
// A column the table does not declare (calculated) gets its entry only.
// Throws EnDicionario when the table is not declared.
TnFieldDefinicao DefinicaoDaColuna(const TnDicionario& dicionario, std::string_view tabela,
                                   std::string_view coluna);
TnFieldDefinicao DefinicaoDaColuna(std::string_view tabela, std::string_view coluna);  // Instancia()

// Re-applies an entry, leaving the fixed properties (DicListaProperty) as
// they are; the entry's empty texts and unset kinds change nothing.
void AplicarEntrada(TnFieldDefinicao& def, const TnEntradaDef& entrada);

// The label shown from the dictionary's: the entry's label when it has one,
// without the accelerator '&' ("&&" stands for '&') and surrounding blanks.
void CorrigirDisplayLabel(TnFieldDefinicao& def);
std::string SemAcelerador(std::string_view label);

// The text a value shows with a display format: numbers "#,##0.00",
// "#0.00", "00" ('0' a digit always shown, '#' one shown when needed, ','
// anywhere before the point groups thousands with '.', the point is shown as
// a comma; a "positive;negative;zero" list takes its first section), dates
// "dd/mm/yyyy", "mm/yyyy", "hh:nn" ("h" the hour without a leading zero). An empty format gives ParaTexto; null
// gives "".
std::string FormatarExibicao(const TnValor& valor, std::string_view displayFormat);

// Edit masks: "999.999.999-99", "99.999.999/9999-99;0", "99.999-999". The
// part before ';' is the layout ('9' and '0' a digit, 'A'/'a' a letter or
// digit, 'L'/'l' a letter, 'C'/'c' any character; '\' makes the next one a
// literal; other characters are literals); ";0" stores the text without
// literals. FormatarConteudoMascara lays the significant characters of a
// text (RemoveEditFormat) into the mask, stopping where they end; extra
// characters are dropped.
std::string FormatarConteudoMascara(std::string_view conteudo, std::string_view editMask);
// The letters and digits of a masked text: "123.456.789-09" -> "12345678909".
std::string RemoveEditFormat(std::string_view texto);
// The text as stored for the mask: without literals when it ends with ";0".
std::string ValorParaGravarMascara(std::string_view texto, std::string_view editMask);
// Whether a typed text fits the mask: its significant characters, in order,
// each taken by the next position, none left over and every required position
// ('0', 'L', 'A', 'C') filled. Literals typed or not both fit; an empty mask
// takes anything.
bool CabeNaMascara(std::string_view texto, std::string_view editMask);

}  // namespace fw
