#pragma once
// The parameter panel of a process (TnpqPowerParam) and its items
// (TnpqParamItem). Every value is reached by its alias ("pCodigoEmpresa"),
// typed as a person types it (dd/mm/aaaa, 1.234,56), and kept as a TnValor of
// the item's type. The expression slots of the items (enabled, required,
// visible, clear, value) are evaluated over the panel's values: a field name
// in them is an alias.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/modules/nEstadoOpcoesParam_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {
class TnExpressaoCompilada;
}  // namespace fw

namespace report {

class TnpqPowerParam;

// How an item is offered to the person.
enum class TnControleParam : std::uint8_t {
  Edit,
  Data,
  MesAno,        // mm/aaaa; kept as the first day of the month
  Combo,         // one of the choice list "caption=value;..."
  CheckBox,
  CheckList,     // several values of the choice list, ";"-joined
  MultiSelecao,  // a lookup choosing several codes: an interval text ("1-5;8")
  Memo,
  Arquivo,
  Diretorio,
  Senha,         // never shown, logged or described
  Oculto,        // not shown; result parameters are hidden items
  Separador,     // a group heading only ("Opções", "[Filtros]"): no value
  Grade,         // rows of typed cells (SetColunasGrade): "a=b;c=d", a row's cells joined by '='
};
// A column of a grid item: its name, caption and the type each cell is typed in.
struct TnColunaParamGrade {
  std::string nome;
  std::string legenda;
  fw::TnDefTipo tipo;
};
// "edit", "date", "monthyear", ... as the panel's description names them.
std::string_view NomeControleParam(TnControleParam controle);

// An alias the panel does not hold: a programming error, named clearly.
class EParametroInexistente : public std::out_of_range {
 public:
  explicit EParametroInexistente(const std::string& alias);
};

class TnpqParamItem {
 public:
  // An untyped item (TnTipoCampo::Nulo) keeps any value as it is given.
  TnpqParamItem(std::string alias, std::string caption, fw::TnDefTipo tipo = {},
                TnControleParam controle = TnControleParam::Edit);
  ~TnpqParamItem();
  TnpqParamItem(const TnpqParamItem&) = delete;
  TnpqParamItem& operator=(const TnpqParamItem&) = delete;

  // Type, caption, hint, value list, default and control from a dictionary
  // entry (DICDATA, DICSIMNAO, ...). The caption given stays when not empty.
  TnpqParamItem& AplicarEntrada(const fw::TnEntradaDef& entrada);
  // The same by name, from the process's dictionary; throws EnDicionario.
  TnpqParamItem& SetEntrada(std::string_view nomeEntrada);

  const std::string& Alias() const { return alias_; }
  const std::string& Caption() const { return caption_; }
  TnpqParamItem& SetCaption(std::string v) { caption_ = std::move(v); return *this; }
  const std::string& Hint() const { return hint_; }
  TnpqParamItem& SetHint(std::string v) { hint_ = std::move(v); return *this; }
  const std::string& NomeEntrada() const { return nomeEntrada_; }
  const fw::TnDefTipo& Tipo() const { return tipo_; }
  TnpqParamItem& SetTipo(fw::TnDefTipo tipo);
  TnControleParam Controle() const { return controle_; }
  TnpqParamItem& SetControle(TnControleParam v) { controle_ = v; return *this; }
  bool EhSenha() const { return controle_ == TnControleParam::Senha; }
  bool EhSeparador() const { return controle_ == TnControleParam::Separador; }
  // Choice list of a combo or check list: "caption=value;caption=value".
  const fw::TnNomesValores& NomesValores() const { return nomesValores_; }
  TnpqParamItem& SetNomesValores(std::string_view texto);
  // Entries of a check list's choices, by index: a heading is shown apart
  // and never checked; an entry switched off is never checked while off.
  // Typing or validating a checked value of either is refused. Setting the
  // choices again clears both marks.
  TnpqParamItem& SetOpcaoCabecalho(std::size_t indice);
  TnpqParamItem& SetOpcaoHabilitada(std::size_t indice, bool habilitada);
  bool OpcaoCabecalho(std::size_t indice) const;
  bool OpcaoHabilitada(std::size_t indice) const;  // false for a heading
  // One per choice when any is marked, else empty.
  std::vector<fw::TnEstadoOpcaoParam> EstadoOpcoes() const;
  // A check list that also keeps values outside its choices (a caller's
  // wider selection); the choices are still what a person is offered.
  TnpqParamItem& SetAceitaOutrosValores(bool v) { aceitaOutrosValores_ = v; return *this; }
  bool AceitaOutrosValores() const { return aceitaOutrosValores_; }
  // The columns of a grid item (TnControleParam::Grade): each row of its
  // text holds one cell per column (a row of another width is refused as it
  // is typed); the faces type each cell as its column's type, and the
  // process reads the cells with its own checks.
  TnpqParamItem& SetColunasGrade(std::vector<TnColunaParamGrade> colunas);
  const std::vector<TnColunaParamGrade>& ColunasGrade() const { return colunasGrade_; }
  const std::string& Grupo() const { return grupo_; }
  TnpqParamItem& SetGrupo(std::string v) { grupo_ = std::move(v); return *this; }
  int Posicao() const { return posicao_; }
  TnpqParamItem& SetPosicao(int v);
  // The edit mask ("999.999.999-99"): the Mascara slot's text when it has
  // one, else the mask set or the dictionary entry's. A typed text that does
  // not fit it is refused.
  std::string Mascara() const;
  TnpqParamItem& SetMascara(std::string v) { mascara_ = std::move(v); return *this; }
  // The default, typed as a person types it; applied by DisplayParamsLoad
  // (and Limpar) when the item has no value.
  const std::string& ValorPadrao() const { return valorPadrao_; }
  TnpqParamItem& SetValorPadrao(std::string texto) { valorPadrao_ = std::move(texto); return *this; }

  // The flags; the slots below further restrict enabled, visible and required.
  TnpqParamItem& SetRequired(bool v) { required_ = v; return *this; }
  TnpqParamItem& SetEnabled(bool v) { enabled_ = v; return *this; }
  TnpqParamItem& SetVisible(bool v) { visible_ = v; return *this; }
  // The state now: flag and slot (a slot that fails to evaluate throws EnExpressao).
  bool Required() const;
  bool Enabled() const;
  bool Visible() const;

  // Expression slots (Valor, Enabled, Required, Visible, Clear, Mascara); parsed when
  // set, so a malformed text throws EnExpressao here.
  TnpqParamItem& SetExpressao(fw::TnSlotExpressao slot, std::string_view texto);
  const std::string& Expressao(fw::TnSlotExpressao slot) const;
  // Whether a slot mentions the alias.
  bool Depende(fw::TnSlotExpressao slot, std::string_view alias) const;

  // The value. Setting it converts to the item's type (EConvertError names
  // the value) and tells the panel, whose dependent items react.
  const fw::TnValor& Valor() const { return valor_; }
  void SetValor(const fw::TnValor& valor);
  // Typed text; blank is no value. A combo takes a caption or a value, a
  // check box any yes/no text, a month-year item "mm/aaaa".
  void SetAsString(std::string_view texto);
  void SetAsDate(fw::TnData data) { SetValor(fw::TnValor(data)); }
  void SetAsInteger(std::int64_t v) { SetValor(fw::TnValor(v)); }
  void Limpar();  // back to the default, else no value
  bool EhNulo() const { return valor_.EhNulo(); }

  std::string AsString() const { return valor_.ComoString(); }
  fw::TnData AsDate() const { return valor_.ComoData(); }
  std::int32_t AsInteger() const { return valor_.ComoInteger(); }
  std::int64_t AsInt64() const { return valor_.ComoInt64(); }
  fw::TnDecimal AsDecimal() const { return valor_.ComoDecimal(); }
  bool AsBoolean() const { return valor_.ComoBoolean(); }
  // The text a person reads and can type back: dd/mm/aaaa, mm/aaaa,
  // 1.234,56, "1"/"0" for a boolean; a password as typed.
  std::string Texto() const;
  // As Texto, but a password shows as "******": for every text that leaves
  // the process (descriptions, logs, messages).
  std::string TextoExibicao() const;

  fw::TnDescricaoParam Descrever() const;

 private:
  friend class TnpqPowerParam;
  struct TnSlot {
    std::shared_ptr<const fw::TnExpressaoCompilada> expressao;
  };
  bool AvaliarSlot(fw::TnSlotExpressao slot, bool semExpressao) const;
  fw::TnValor ConverterTexto(std::string_view texto) const;
  [[noreturn]] void RecusarValor(const fw::EConvertError& erro) const;
  // A grid item's rows: each with one cell per column.
  void ChecarLinhasGrade(std::string_view texto) const;
  // The checked values of a check list that may not be checked: EnParam.
  void ChecarMarcaveis(const fw::TnValor& valor) const;
  std::uint8_t& EstadoOpcao(std::size_t indice);
  void GuardarValor(fw::TnValor valor);  // no notification

  std::string alias_, caption_, hint_, nomeEntrada_, grupo_, valorPadrao_, mascara_;
  fw::TnDefTipo tipo_;
  TnControleParam controle_;
  fw::TnNomesValores nomesValores_;
  std::vector<TnColunaParamGrade> colunasGrade_;
  int posicao_ = 0;
  bool required_ = false, enabled_ = true, visible_ = true, aceitaOutrosValores_ = false;
  std::vector<std::uint8_t> estadoOpcoes_;  // per choice: kOpcaoCabecalho, kOpcaoDesabilitada bits
  TnSlot slots_[fw::kQuantidadeSlots];
  fw::TnValor valor_;
  TnpqPowerParam* painel_ = nullptr;
};

class TnpqPowerParam : public fw::ITnLinhaExpressao {
 public:
  TnpqPowerParam();
  ~TnpqPowerParam() override;
  TnpqPowerParam(const TnpqPowerParam&) = delete;
  TnpqPowerParam& operator=(const TnpqPowerParam&) = delete;

  // Appends an item (its position follows the last one unless set); an alias
  // already there (any case) throws std::invalid_argument.
  TnpqParamItem& AddItem(std::unique_ptr<TnpqParamItem> item);
  TnpqParamItem& AddItem(std::string alias, std::string caption, fw::TnDefTipo tipo = {},
                         TnControleParam controle = TnControleParam::Edit);
  // An item typed by a dictionary entry ("DICDATA").
  TnpqParamItem& AddItemEntrada(std::string alias, std::string caption, std::string_view nomeEntrada);
  // A group heading: the items added after it belong to its group.
  TnpqParamItem& AddSeparador(std::string caption);

  // Alias without regard to case; Param throws EParametroInexistente.
  TnpqParamItem& Param(std::string_view alias);
  const TnpqParamItem& Param(std::string_view alias) const;
  TnpqParamItem* FindParam(std::string_view alias) const;
  bool TemParam(std::string_view alias) const { return FindParam(alias) != nullptr; }
  // A result parameter: the item when there, else a new hidden, untyped one.
  TnpqParamItem& ParamResultado(std::string_view alias);
  void SetResultado(std::string_view alias, const fw::TnValor& valor) { ParamResultado(alias).SetValor(valor); }

  // By position, then by order of addition.
  std::vector<TnpqParamItem*> Itens() const;

  std::string GetControlValues(std::string_view alias) const { return Param(alias).Texto(); }
  void SetControlValues(std::string_view alias, std::string_view texto) { Param(alias).SetAsString(texto); }
  // "alias=text" pairs, one a line (the first '=' splits).
  void SetParamControlValues(std::string_view linhas);
  void SetParamControlValues(const std::vector<fw::TnNomeValor>& valores);
  // Defaults into items without value, then every value and clear slot.
  void DisplayParamsLoad();
  void EdEnabledField(std::string_view alias, bool habilitado) { Param(alias).SetEnabled(habilitado); }
  void EdVisibleField(std::string_view alias, bool visivel) { Param(alias).SetVisible(visivel); }
  void EdRequiredField(std::string_view alias, bool obrigatorio) { Param(alias).SetRequired(obrigatorio); }

  // Required items without value: EnParam(alias, "O campo <caption> é
  // obrigatório"); a combo or check list value outside its list: EnParam.
  // Hidden and disabled items are not checked.
  void Validar() const;
  // No item is required any more (a caller that fills only some values).
  void TornarTodosOpcionais() { todosOpcionais_ = true; }

  // Shown items (result parameters and separators left out unless asked).
  std::vector<fw::TnDescricaoParam> Descrever(bool incluirOcultos = false) const;
  // One line per item, "alias  caption  [kind]  = value  (obrigatório)".
  std::string DescreverEmTexto() const;

  // Told after an item took a new value and its dependent items reacted.
  void SetAoMudar(std::function<void(const TnpqParamItem&)> aoMudar) { aoMudar_ = std::move(aoMudar); }

  // ITnLinhaExpressao: a field is an alias; an untyped or empty item is null.
  fw::TnValor ValorCampo(std::string_view nome) const override;
  std::string EstadoModulo(std::string_view modulo) const override;
  fw::TnContextoHost* ContextoHost() const override;
  fw::TnEstadoFuncoesExpressao& EstadoFuncoes() override { return estadoFuncoes_; }

 private:
  friend class TnpqParamItem;
  void ItemMudou(const TnpqParamItem& item);
  void AplicarSlotsDependentes(std::string_view alias, int profundidade);
  bool AplicarSlotsDoItem(TnpqParamItem& item);
  void ValidarItem(const TnpqParamItem& item) const;

  std::vector<std::unique_ptr<TnpqParamItem>> itens_;  // in order of addition
  std::string grupoAtual_;
  bool todosOpcionais_ = false;
  int aplicando_ = 0;  // depth of slot reactions under way
  fw::TnEstadoFuncoesExpressao estadoFuncoes_;
  std::function<void(const TnpqParamItem&)> aoMudar_;
};

}  // namespace report
