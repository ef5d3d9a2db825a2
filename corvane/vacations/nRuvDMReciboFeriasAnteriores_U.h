#pragma once
// Previous vacation receipts: vacations paid before the first receipt this
// system calculated, or outside it, registered as RECIBOFERIAS rows of
// origin 4 ("AjusteManual") without pay items, so that the acquisition
// periods, the days already paid, the payment-limit dates and the leaves
// are right when the system starts calculating vacations. Saving one
// updates its acquisition period and writes the vacation as a leave already
// reported to eSocial; deleting one reopens the period and takes the leave
// back, all in the save's transaction. A correction tool: it sits under the
// utilities' correction branch.
#include <memory>
#include <string>
#include <string_view>

#include "nRuvDMReciboFeriasBase_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

inline constexpr const char* kCaptionReciboFeriasAnteriores = "Recibo de Férias Anteriores";
inline constexpr const char* kChaveReciboFeriasAnteriores = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS";
// The origin of a previous receipt (ORIGEMDADO).
inline constexpr int kOrigemReciboAnterior = 4;

// The refusals of its checks.
inline constexpr const char* kMsgReciboAnteriorCalculado1 =
    "Foi encontrado um recibo de férias com data anterior calculado pelo sistema. ";
inline constexpr const char* kMsgReciboAnteriorCalculado2 = "Não é possível incluir por esta Rotina.";
inline constexpr const char* kMsgConcessaoAbonoInvalida = "Concessão do abono inválida!";
inline constexpr const char* kMsgDiasInteiros = "Informe os dias em números inteiros.";
inline constexpr const char* kMsgDiasNumero = "Informe os dias em números.";

// The statements of this unit, bound by position.
// (company, contract, acquisition start) DIASFERIAS and DIASABONO summed
// over the period's first parcels; no row when the period holds none.
inline constexpr const char* kSQLReciboFerias01 = "ReciboFerias01";

// The situation (SITPERIODO) a previous receipt of the type leaves on its
// period: a normal one keeps it open while a balance remains.
int PegarSituacaoPeriodo(int tipoRecibo, const fw::TnDecimal& saldo);

// The days of right of an acquisition period and what remains of them.
struct TnDireitoReciboAnterior {
  bool achou = false;  // the period exists
  fw::TnData inicio, fim;
  int faltas = 0;           // absences up to the period's end (or today)
  int diasDireitoTabela = 0;  // the full right for those absences (30, 24, 18, 12 or 0)
  fw::TnDecimal diasDireito;    // the twelfths' share of it
  fw::TnDecimal saldo;          // diasDireito less the days given
};

class TnRuvDMReciboFeriasAnteriores : public TnRuvDMReciboFeriasBase {
 public:
  TnRuvDMReciboFeriasAnteriores();
  ~TnRuvDMReciboFeriasAnteriores() override;

  std::string ChavePrimaria() const override { return kChaveReciboFeriasAnteriores; }
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }

  void DataModuleDestroy() override;
  void AntesConfigurar() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;

  void nClientDataSetAfterPost() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntEnter(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

  // The days already paid and sold of the period (PERIODOAQUIS), read again.
  fw::TnDecimal DiasJaPagos(int empresa, int contrato, fw::TnData inicioPeriodo);
  // The period's right and its balance after `diasDados` days.
  TnDireitoReciboAnterior CalcularDiasDireitoSaldo(int empresa, int contrato, fw::TnData inicioPeriodo,
                                                   const fw::TnDecimal& diasDados);
  // The payment-limit date of the period for the days given and sold.
  fw::TnData CalcularDataLimitePagamento(int empresa, int contrato, const TnDireitoReciboAnterior& direito,
                                     const fw::TnDecimal& diasFerias, int diasAbono);

 private:
  void DefinirRegrasCampos();
  void DefinirExpressoesCloud();
  void AplicarRegraAbono();
  void FormatarDiasPeloTipo();
  bool EhColetiva() const;
  void CalcularDatas();
  void ProporDiasFerias();
  void ValidarDiasDireito();
  void ValidarReciboAnteriorCalculado();
  void ExcluirAfastamentosAntigos(const fw::TnDelta& delta);
  void ReabrirPeriodo(const fw::TnDelta& delta);
  void AtualizarPeriodo(const fw::TnDelta& delta, fw::TnUpdateKind kind);
  void GravarAfastamento(const fw::TnDelta& delta, fw::TnUpdateKind kind);
  void CarregarPeriodosAbertos();
  void CarregarDiasPagos();
  int EmpresaSelecionada() const;

  // The company's open periods without calculated receipts, and the days
  // already paid of every period of the company.
  std::unique_ptr<fw::TnClientDataSet> curPeriodosAbertos_;
  std::unique_ptr<fw::TnClientDataSet> curDiasPagos_;
  // The last "ReciboFerias01" result.
  std::unique_ptr<fw::TnClientDataSet> curReciboFerias01_;
  int FDiasFaltasNP = 0;
};

// The read-only list of the previous receipts with the worker's name.
class TnRuvDCReciboFeriasAnteriores : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMReciboFeriasAnteriores_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMReciboFeriasAnteriores_U
