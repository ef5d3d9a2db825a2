#pragma once
// The base of the entry screens that show the entries of one worker or of
// one pay item at a time. Above the rows a selector (a free input of the
// form, no column) holds the worker's contract or the pay item; the rows are
// those of the active company (and, for variable entries, of the period)
// with that contract or item, and two tool buttons move the selector to the
// previous or next worker or item. The derived screen chooses the variant
// when it is constructed:
//   ehFixo         fixed entries (EVENTOFIXO) / variable entries of a period
//   ehFuncionario  the selector holds a contract / a pay item
//
// Typing: the selector starts on the first worker still employed (or the
// first pay item); the person types another code ("pCodigoFuncContr" or
// "pCodigoEvento" beside the fields, on every face). A new row takes the
// selector's contract or item; with the selector empty nothing is inserted.
// The item decides which of reference and value is open; a new entry of a
// normal-hours item takes the contract's apportionment. The reference of an
// item that counts hours, kept in minutes, reads and is typed as time
// (payroll::TnTextosReferenciaHoras).
//
// Saving checks, in this order (the first failure ends the save):
//   the empty reference and value are stored as 0; while the person inserts:
//   an empty or unknown selector, an internal item; on every insert, change
//   and delete: the user control over the company and the active period;
//   a new entry equal to a stored one (the same company, period, contract,
//   item, cost centre, other company and class type, empty ones as 0) asks
//   whether to include it; the fraction rounding of the reference; the
//   private-pension plan of procedure 69; the structures of private pension
//   and of payroll loans; vacation items in fixed entries; the teacher's
//   class type and its contract; the overtime limit; profit sharing
//   (variable entries); the insertion limit. Then the derived screen's own.
// Before a variable entry is posted the person confirms entering in a period
// when a later-paid one has been calculated (once per screen; never from the
// collective raise's conference).
#include <string>
#include <string_view>
#include <vector>

#include "nRegrasGradeLancamento_U.h"
#include "platform/framework/modules/nCoresGrade_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/payroll/rules/nReferenciaHoras_U.h"

namespace corvane {

inline constexpr const char* kMsgSelecioneFuncionario = "É necessário selecionar um Funcionário!";
inline constexpr const char* kMsgSelecioneEvento = "É necessário selecionar um evento!";
inline constexpr const char* kMsgFuncionarioNaoCadastrado = "Funcionário não cadastrado.";
inline constexpr const char* kMsgEventoNaoCadastrado = "Evento não cadastrado.";
inline constexpr const char* kMsgFeriasNosFixos =
    "Eventos de férias não podem ser lançados nos Eventos Fixos. Efetue o lançamento diretamente no Movimento de "
    "Férias.";

// The selector: its input's name (the module parameter a caller gives),
// caption, and the dismissal text beside it.
inline constexpr const char* kSeletorFuncionario = "pCodigoFuncContr";
inline constexpr const char* kSeletorEvento = "pCodigoEvento";
inline constexpr const char* kLegendaSeletorFuncionario = "( &1 ) Funcionário";
inline constexpr const char* kLegendaSeletorEvento = "( &1 ) Evento";
inline constexpr const char* kTextoDataDemissao = "Data Demisão: ";
inline constexpr const char* kStatusDataDemissao = "DataDemissao";

// The tool buttons of the two selectors (name, caption, shortcut).
inline constexpr const char* kAcaoFuncionarioAnterior = "FuncionarioAnterior";
inline constexpr const char* kAcaoProximoFuncionario = "ProximoFuncionario";
inline constexpr const char* kAcaoEventoAnterior = "EventoAnterior";
inline constexpr const char* kAcaoProximoEvento = "ProximoEvento";
inline constexpr const char* kCaptionFuncionarioAnterior = "Funcionário Anterior";
inline constexpr const char* kCaptionProximoFuncionario = "Próximo Funcionário";
inline constexpr const char* kCaptionEventoAnterior = "Evento Anterior";
inline constexpr const char* kCaptionProximoEvento = "Próximo Evento";

// The code a caller gave a screen by name in its creation parameters
// ("1=2;pCodigoFuncContr=3"); -1 when it gave none or no number.
int CodigoDosParametros(const std::string& parametros, std::string_view nome);

// The origin a caller gives when the collective raise's conference opens
// the screen.
inline constexpr const char* kOrigemConferenciaDissidio = "ConferenciaCalcDissidio";

class TnRuvDMCadEventoBase : public fw::TnDMClientDataSetRescisao, public fw::ITnCoresGrade, public payroll::TnTextosReferenciaHoras {
 public:
  std::string CorDaLinha(int linha) const override { return regras_.CorDaLinha(linha); }
  std::string PegarVerificaSelecao() const override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void Refresh() override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  // The list's filter keeps the header's period and, for a pay-item
  // selector, its item.
  void DepoisCriarFiltroLista(std::string& filtro) const override;
  void nClientDataSetBeforeInsert() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetAfterCancel() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override {
    return Horas().DefinirTexto(campo, texto);
  }

  // ---- The selector.
  const char* NomeSeletor() const { return ehFuncionario_ ? kSeletorFuncionario : kSeletorEvento; }
  // Its code; -1 when empty or not a number.
  int CodigoSeletor() const;
  // Puts the code in the selector and applies it (as the buttons do).
  void SelecionarCodigo(int codigo);
  // The selector holds this code for the screen's life: it cannot be typed
  // and the navigation list holds only it.
  void FixarSeletor(int codigo);
  // The codes the buttons walk through (workers not dismissed, or every pay
  // item), in order; and the buttons themselves: at either end the same code
  // is applied again.
  const std::vector<int>& ListaNavegacao() const { return navegacao_; }
  void actAnterior();
  void actProximo();

  // A stored entry equal to the current row (see the top).
  bool EncontrouLancamentoEvento();

  // The process that opened the screen (kOrigemConferenciaDissidio).
  const std::string& OrigemDM() const { return origemDM_; }
  void DefinirOrigemDM(std::string origem) { origemDM_ = std::move(origem); }
  // The header's company and period: the active ones, or those a caller
  // fixed (the collective raise's conference).
  int CodigoEmpresaCabecalho() const { return codigoEmpresa_; }
  int CodigoPerCalculoCabecalho() const { return codigoPerCalculo_; }
  void FixarCabecalho(int codigoEmpresa, int codigoPerCalculo);

  // The row's period (else the header's).
  int PeriodoDaLinha() const;
  // The calculation type of a period of the header's company (0: none).
  int TipoCalculo(int codigoPerCalculo) const;

 protected:
  TnRuvDMCadEventoBase(bool ehFixo, bool ehFuncionario) : ehFixo_(ehFixo), ehFuncionario_(ehFuncionario) {}
  // Called once the worker selector is declared; empty here.
  virtual void ConfigurarSeletorFuncionario() {}
  // After every change of the selector (the texts beside it).
  virtual void SeletorAplicado() {}
  int Inteiro(std::string_view campo) const { return regras_.Inteiro(campo); }
  bool TemLinha() const;
  // The later-paid period's confirmation, last of a variable entry's save.
  void ConfirmarPeriodoSuperior();
  // "Buscar último Valor Calculado" shows in the complementary periods
  // (types 5, 7 and 9) of the header.
  virtual void MostrarBuscarUltimoValor();
  // The header's competence (the period's COMPET, else gCompetCalculo).
  fw::TnData CompetenciaDaLinha() const;

  TnRegrasGradeLancamento regras_{*this};

 private:
  void DeclararSeletor();
  void CarregarListaNavegacao();
  void AplicarSeletor();
  void FiltrarLinhas();
  void MostrarDataDemissao();
  void ChecarSeletorNaInclusao();
  void ChecarFeriasNoFixo();

  const bool ehFixo_;
  const bool ehFuncionario_;
  int codigoEmpresa_ = 0;
  int codigoPerCalculo_ = 0;
  int codPerCalculoAgrupador_ = 0;
  bool cabecalhoFixo_ = false;
  std::string origemDM_;
  bool jaAvisou_ = false;
  bool seletorFixo_ = false;
  bool filtroPendente_ = false;
  fw::TnValores chavePostada_;
  std::vector<int> navegacao_;
  std::size_t posicao_ = 0;
};

}  // namespace corvane
