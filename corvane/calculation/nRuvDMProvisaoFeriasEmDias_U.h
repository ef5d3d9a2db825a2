#pragma once
// The vacation provision counted in days (PROVISAOFERIASEMDIAS), in the
// provisions work area: per establishment, contract, acquisition period and
// competence, the days acquired, of right, paid, sold and of balance, the
// remuneration and charges that balance represents, and the movement of each
// of the five amounts (remuneration, one third, INSS, FGTS, PIS) from the
// previous balance to the final one. The rows are written by the provision
// calculation (TnRuvDPCalculoProvisaoFeriasEmDias, its "Executar Processo"
// button); a person may correct them here.
//
// The selection keeps the company's rows whose competence lies between the
// selection's bounds (both included). The balances are one table of seven
// rows by five columns: the remuneration column carries the row captions,
// the others a blank. While the company apportions costs (gUtilRateio or
// gRateioGerencial "1"), and always on the web client of the cloud edition,
// each row shows its apportionment (TnRuvDMProvisaoFeriasEmDiasRateio): the
// month's movements split by other company and cost centre, stamped with the
// user and moment of their last save and their origin (2 typed, 3 imported;
// the process writes 1). Beside the contract, the worker's admission date and
// situation.
#include <string>

#include "nRuvDMProvisaoRateio_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/framework/modules/nModosHost_U.h"

namespace corvane {

inline constexpr const char* kClasseProvisaoFeriasEmDias = "TnRuvDMProvisaoFeriasEmDias";
inline constexpr const char* kClasseProvisaoFeriasEmDiasRateio = "TnRuvDMProvisaoFeriasEmDiasRateio";
inline constexpr const char* kClasseCalculoProvisaoFeriasEmDias = "TnRuvDPCalculoProvisaoFeriasEmDias";
inline constexpr const char* kCaptionProvisaoFeriasEmDias = "Provisão Férias em Dias";
inline constexpr const char* kCaptionProvisaoFeriasEmDiasRateio = "Provisão Férias em Dias Rateio";
inline constexpr const char* kRelatorioProvisaoFeriasEmDiasGraf = "nRuvRRProvisaoFeriasEmDiasGraf";
inline constexpr const char* kRelatorioProvisaoFeriasEmDiasRateio = "nRuvRRProvisaoFeriasEmDiasRateio";

inline constexpr const char* kSelecaoProvisaoFeriasEmDias = "CODIGOEMPRESA;COMPET_MENORIGUAL;COMPET_MAIORIGUAL";
inline constexpr const char* kSelecaoProvisaoFeriasEmDiasRateio = "CodigoEmpresa;COMPET_MENORIGUAL;COMPET_MAIORIGUAL";
// The provision row's key, by which its apportionment follows it.
inline constexpr const char* kCamposProvisaoFeriasEmDiasDoRateio =
    "CodigoEmpresa;CodigoEstab;CodigoFuncContr;DataInicial;Compet";

// The calculation button.
inline constexpr const char* kNomeCalcularFeriasEmDias = "CalcularFeriasEmDias";
// The pages of the screen and the balance table's columns.
inline constexpr const char* kPaginaDiasRemuneracao = "Dias e Remuneração";
inline constexpr const char* kPaginaBaseTributavel = "Base Tributável";
inline constexpr const char* kPaginaProcessoJudicial = "Processo Judicial";
// The worker's labels beside the contract.
inline constexpr const char* kLabelDataAdm = "LabelDataAdm";
inline constexpr const char* kLabelSitFunc = "LabelSitFunc";

// True while the company apportions costs (gUtilRateio, else gRateioGerencial "1").
bool TemConfiguracaoRateio();

class TnRuvDMProvisaoFeriasEmDias : public fw::TnDMClientDataSetRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoProvisaoFeriasEmDias; }

  void DataModuleCreate() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void nClientDataSetAfterScroll() override;

 private:
  void RotularSaldos();
  void DistribuirPaginas();
  void AtualizarLabelsFuncionario();
};

// Key, establishment, contract, period, competence and status.
class TnRuvDCProvisaoFeriasEmDias : public fw::TnDMConsultaRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoProvisaoFeriasEmDias; }
};

class TnRuvDMProvisaoFeriasEmDiasRateio : public TnDMProvisaoRateio {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoProvisaoFeriasEmDiasRateio; }

 protected:
  bool TemDataInicial() const override { return true; }
  const char* CampoOutraEmpresa() const override { return "CODIGOOUTEMPEMP"; }
};

class TnRuvDCProvisaoFeriasEmDiasRateio : public fw::TnDMConsultaRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoProvisaoFeriasEmDiasRateio; }
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMProvisaoFeriasEmDias_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMProvisaoFeriasEmDias_U
