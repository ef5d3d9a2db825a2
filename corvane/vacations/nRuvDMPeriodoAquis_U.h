#pragma once
// Vacation acquisition periods of each contract (PERIODOAQUIS): the twelve
// months in which the worker earns the vacation, its situation, the days
// paid and sold, the leave days that reduce or lengthen the right and the
// latest start without paying double (DATALIMPGTO). A new period gets the
// contract's next one proposed (TnRuvUtilFeriasDataLimite); an open period
// shows what it has earned so far (CalcularDiasPeriodoAquisAberto), a closed
// one its stored counts. Open periods are always listed, whatever the
// selection's minimum end.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "corvane/frame/nMensagensComuns_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/framework/modules/nModosHost_U.h"

namespace corvane {

inline constexpr const char* kMsgDataInicialAntesAdmissao =
    "Data Inicial do Histórico deve ser maior que a data de admissão do funcionário!";
inline constexpr const char* kMsgDataInicialAntesAdmissaoCedente =
    "Para trabalhador cedido a data inicial do histórico deve ser igual ou posterior a data de admissão na "
    "empresa cedente. Revise!";
inline constexpr const char* kMsgDataLimiteVazia = "Data Limite Início Concessão Sem Dobra não pode ser vazia!";
inline constexpr const char* kMsgTipoContratoSemFerias = "Tipo de Contrato deste Funcionário não prevê Férias";

inline constexpr const char* kSQLFuncionario11 = "Funcionario11";    // (company, contract) its entitlement table

// SITPERIODO 1: the period is still open.
inline constexpr int kPeriodoAberto = 1;
// A worker of this eSocial category may have periods from before the admission.
inline constexpr int kCategESocialSemAdmissao = 410;

class TnRuvDMPeriodoAquis : public fw::TnDMClientDataSetRescisao {
 public:
  ~TnRuvDMPeriodoAquis() override;
  std::string PegarVerificaSelecao() const override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void AntesConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void nClientDataSetCalcFields() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nClientDataSetBeforePost() override;

  // The admission date of the current row's contract (zero when unknown).
  fw::TnData DataAdmissao() const { return dataAdm_; }

 private:
  struct TnProposta {
    fw::TnData inicio, fim, limite;
  };
  TnProposta PropostaPeriodoAquis(fw::TnData referencia, bool proximoPeriodo);
  void ProporPeriodo();
  void ProporFimELimite();
  void RecalcularLimite();
  void LerContrato();
  void ChecarDatas();
  void ChecarAdmissao();
  void ChecarTipoContrato();
  void GuardarContagens();
  void CarimbarAlteracao();

  fw::TnData dataAdm_;
  // The contract's admission, category and cedent admission, kept open.
  std::unique_ptr<fw::TnClientDataSet> curContrato_;
  std::unique_ptr<fw::TnClientDataSet> curDireitoFerias_;
};

class TnRuvDCPeriodoAquis : public fw::TnDMConsulta {};

// The web client's calls, by name, on the class: the next period proposed
// for a contract ({"DataInicial", "DataFinal", "DataLimPgto"} as
// "yyyy-mm-dd") and the figures of an open period ({"DiasDireito",
// "DiasSaldo", "DiasFaltasVis", "DiasLicRemVis", "DiasLicMaternVis",
// "DiasServMilitVis", "DiasAfastVis", "AvosFerias"}). Both answer only for
// a contract of the selected company (else fw::EAction).
std::string PegarDatasPeriodoAquis05(std::string_view argumentosJSON);
std::string PegarDiasPeriodoAquisAberto(std::string_view argumentosJSON);

}  // namespace corvane

namespace nRuvDMPeriodoAquis_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMPeriodoAquis_U
