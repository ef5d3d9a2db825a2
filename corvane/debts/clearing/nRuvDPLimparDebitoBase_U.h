#pragma once
// The base of the processes that clear the debts a debt generator wrote for a
// period, so that the period can be calculated and generated again.
//
// A run walks its subjects (establishments of the selected companies, worker
// contracts or third parties: GetTipoLimpeza), refuses a subject when later
// debts, credits linked to its debts or a later INSS compensation sequence
// stand (the checks of TnVerificacaoLimpezaDebito), and otherwise deletes
// its generated debts of the period ("RUV-" origin keys) with everything
// hanging on them (TnExclusaoDebitosLimpeza: absorbed debts, undue credits,
// income-statement lines, INSS compensation, protocol items, union guides).
// Every subject is a node of the run's message tree. The whole run happens
// in one transaction 1: a failure anywhere leaves every subject as it was.
//
// Callers create a concrete clearing by class name (suffix "Limpar"), hang it
// under a node of their own tree (EmpItemPai), set the panel by alias and call
// Executar, which validates the panel first.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nExclusaoDebitosLimpeza_U.h"
#include "nVerificacaoLimpezaDebito_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

// The panel's aliases the clearing reads (each only when the panel has it,
// but for the period).
namespace limpeza {
inline constexpr const char* kDataInicial = "pDataInicial";
inline constexpr const char* kDataFinal = "pDataFinal";
inline constexpr const char* kCodigoGrupoProc = "pCodigoGrupoProc";
inline constexpr const char* kCodigoEmpresa = "pCodigoEmpresa";
inline constexpr const char* kCodigoEstab = "pCodigoEstab";
inline constexpr const char* kCodigoFuncContr = "pCodigoFuncContr";
inline constexpr const char* kCodigoTerc = "pCodigoTerc";
inline constexpr const char* kValorMinimo = "pValorMinimo";
inline constexpr const char* kValorMaximo = "pValorMaximo";
inline constexpr const char* kTipoGPS1 = "pTipoGPS1";
inline constexpr const char* kCodigoGrupoImposto = "pCodigoGrupoImposto";
inline constexpr const char* kCodigoImposto = "pCodigoImposto";
inline constexpr const char* kVariacaoImposto = "pVariacaoImposto";
inline constexpr const char* kChaveOrigem = "pChaveOrigem";
inline constexpr const char* kIndApuracao = "pIndApuracao";
inline constexpr const char* kCodigoPerCalculo = "pCodigoPerCalculo";
inline constexpr const char* kCodigoFPAS = "pCodigoFPAS";
inline constexpr const char* kTipoFGTS = "pTipoFGTS";
inline constexpr const char* kParamsCodigoEstab = "pParamsCodigoEstab";
inline constexpr const char* kExecucaoExterna = "pExecucaoExterna";
inline constexpr const char* kTemCredito = "rTemCredito";
inline constexpr const char* kTemProtocolo = "pTemProtocolo";

inline constexpr const char* kSufixo = "Limpar";

inline constexpr const char* kMsgDebitosPosteriores = "Existem débitos posteriores ao período de limpeza.";
inline constexpr const char* kMsgCreditosVinculados = "Existem créditos vinculados no período de limpeza.";
inline constexpr const char* kMsgCompensacaoPosterior = "Existe a Compensação posteriores a sequência da limpeza!!";
inline constexpr const char* kMsgDebitosExcluidos = "Débitos excluídos: ";
inline constexpr const char* kMsgNenhumDebito = "Nenhum Débito excluído.";
inline constexpr const char* kMsgTempoDecorrido = "Tempo decorrido: ";
inline constexpr const char* kMsgProtocoloBaixado =
    "Débito vinculado a protocolo já baixado\r\n\r\nO item do protocolo será cancelado.";
inline constexpr const char* kMsgProtocolosVinculados = "Relação dos Protocolos Vinculados no período de limpeza:";
inline constexpr const char* kContinuar = "Continuar";
inline constexpr const char* kCancelar = "Cancelar";
inline constexpr const char* kMsgInterfaceGPSEmpresa =
    "Interface IGerarDebitoGPSEmpresa não suportada na Classe TnRuvDPGerarDebitoGPSEmpresa";
inline constexpr const char* kClasseGerarDebitoGPSEmpresa = "TnRuvDPGerarDebitoGPSEmpresa";
inline constexpr const char* kClasseInformeOutRend = "TnRuvDMInformeRendimentoOutRend";
inline constexpr const char* kSQLINSSCompUpd = "INSSCompUpd";
}  // namespace limpeza

// The subject kinds (GetTipoLimpeza).
enum TnTipoLimpeza : int { kLimpezaEstab = 1, kLimpezaFuncContr = 2, kLimpezaTerceiro = 3 };

// One INSS compensation detail to recompute after its debt was cleared.
struct TRecCompDet {
  int CodigoEmpresa = 0, CodigoEstab = 0, Ordem = 0, CodigoINSSComp = 0, CodigoOutEmp = 0;
  fw::TnData CompetComp;
  int TipoGPS = 0;
  fw::TnDecimal ValorComp, SaldoCompCorrig, SaldoCorrig;
  std::string ChaveOrigem, ClassifOrgan;
};

class TnRuvDPLimparDebitoBase : public report::TnDMPowerParam {
 public:
  TnRuvDPLimparDebitoBase();
  ~TnRuvDPLimparDebitoBase() override;

  void DataModuleCreate() override;
  // Turns the panel into the properties below, inside transaction 1.
  void ValidarDado() override;
  // The run (validates the panel first), inside one transaction 1.
  void Executar() override;

  // The slots of a concrete clearing. The table and key slots have no answer
  // here: calling them on the base raises.
  virtual std::string GetNomeTabelaDebito() const;
  virtual std::string GetNomeTabelaCredito() const;
  // Empty: the kind has no undue-credit table.
  virtual std::string GetNomeTabelaCreditoIndev() const;
  virtual std::string GetCampoChaveDebito() const;
  virtual int GetTipoLimpeza() const { return kLimpezaEstab; }

  // The GPS debts of the run's period calculated with a judicial process,
  // as a condition on D.CHAVEDEBITOGPS ("" without calculated taxes), and
  // that condition applied to GPS kinds 9 and 10 only.
  std::string PegarChavesDebitoProcesso(int empresa);
  std::string PegarFiltroDebitoProcesso(int empresa);

  // The properties (SQL fragments on the debt table "D", empty when unused).
  fw::TnData DataInicial() const { return dataInicial_; }
  fw::TnData DataFinal() const { return dataFinal_; }
  const std::string& CodigoGrupoProc() const { return codigoGrupoProc_; }
  const std::string& CodigoEmpresa() const { return codigoEmpresa_; }
  const std::string& CodigoEstab() const { return codigoEstab_; }
  const std::string& CodigoFuncContr() const { return codigoFuncContr_; }
  const std::string& CodigoTerc() const { return codigoTerc_; }
  const std::string& DebitoGPS1() const { return debitoGPS1_; }
  const std::string& ValorMinMax() const { return valorMinMax_; }
  const std::string& CodigoGrupoImposto() const { return codigoGrupoImposto_; }
  const std::string& CodigoImposto() const { return codigoImposto_; }
  const std::string& VariacaoImposto() const { return variacaoImposto_; }
  const std::string& ChaveOrigem() const { return chaveOrigem_; }
  int CodigoPerCalculo() const { return codigoPerCalculo_; }
  const std::string& IndApuracao() const { return indApuracao_; }
  const std::string& TipoGPS() const { return tipoGPS_; }
  fw::TnNoMensagem* EmpItemPai() const { return empItemPai_; }
  void SetEmpItemPai(fw::TnNoMensagem* no) { empItemPai_ = no; }

  // What the checks and the deletion read of the run: the panel's texts (""
  // when it lacks the alias), the filter every debt query shares, the run's
  // node and the current subject's (added on first use), with the
  // information icon on it (also when it is added later).
  std::string Texto(const char* alias) const;
  bool Tem(const char* alias) const { return Params().TemParam(alias); }
  bool Ligado(const char* alias) const;
  std::string FiltroComum(bool origemEPagamento) const;
  fw::TnNoMensagem* EmpItem() const { return empItem_; }
  fw::TnNoMensagem* NoSujeito();
  void MarcarInformacao();

 protected:
  // Transaction 1 of the connection around the work: committed at the end,
  // rolled back (and the error passed on) when the work throws.
  void NaTransacao(const std::function<void()>& trabalho);
  // In one transaction 1, the open instances of each class refreshed, in
  // the order given; classes not registered here are skipped.
  void AtualizarAbertos(const std::vector<const char*>& classes);

 private:
  void ValidarPainel();
  void ProcessarSujeito(const fw::TnClientDataSet& sujeito, int tipo);
  void Recusar(const char* mensagem);

  // The subject's checks and the deletion of its debts.
  TnVerificacaoLimpezaDebito verificacao_{*this};
  TnExclusaoDebitosLimpeza exclusao_{*this};

  fw::TnData dataInicial_;
  fw::TnData dataFinal_;
  std::string codigoGrupoProc_, codigoEmpresa_, codigoEstab_, codigoFuncContr_, codigoTerc_;
  std::string valorMinMax_, codigoGrupoImposto_, codigoImposto_, variacaoImposto_;
  std::string debitoGPS1_, chaveOrigem_, indApuracao_, tipoGPS_;
  int codigoPerCalculo_ = 0;
  fw::TnNoMensagem* empItemPai_ = nullptr;
  fw::TnNoMensagem* empItem_ = nullptr;
  bool temErro_ = false;
  std::string textoSujeito_;
  bool iconeInformacao_ = false;
};

// A clearing run as a step of another process (`dono`): the clearing of
// `modulo` (created from `classe`) shows its messages in the owner's tree
// under `pai` and settles through the owner's control. std::logic_error
// when the class is no clearing.
TnRuvDPLimparDebitoBase& LimpezaDoProcesso(report::TnSubProcesso& modulo, std::string_view classe,
                                           report::TnDMPowerParam& dono, fw::TnNoMensagem* pai);

}  // namespace corvane
