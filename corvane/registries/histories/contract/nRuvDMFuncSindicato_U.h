#pragma once
// The union history of a contract (FUNCSINDICATO): from each start date, the
// worker's union and the union charges payroll discounts (monthly fee,
// confederative levy, assistance fee, salary-reversal fee and the annual
// contribution with its month). A row a calculation period took (its
// per-employee data name the union, from the row's start on) keeps its union
// and is not deleted. Saving a row enables its union for the company.
#include <memory>
#include <string>

#include "nRuvDMCDSDataInicial_U.h"
#include "platform/bookkeeping/nDMClientDataSeteSocial_U.h"
#include "platform/bookkeeping/nESocialLabelStatus_U.h"

namespace corvane {

inline constexpr const char* kSQLFuncSindicatoPerCalculo = "FuncSindicatoPerCalculo01";

inline constexpr const char* kMsgPeriodoUtilizandoSindicato = "Existe período de cálculo utilizando esta informação.";
inline constexpr const char* kMsgSindicatoNaoPodeAlterar =
    "Existe período de cálculo utilizando esta informação, o código do sindicato não poderá ser alterado.";
inline constexpr const char* kMsgAlterarAssimMesmo =
    "Existe período de cálculo utilizando esta informação. Deseja alterar assim mesmo?";
inline constexpr const char* kRotuloPeriodosCalculo = "Período(s) de Cálculo: ";
inline constexpr const char* kMsgAdmitidoDezembro =
    "Funcionário Admitidos em Dezembro, permitido informar Mês Contribuição Sindical: Dezembro ou Janeiro";

// The periods whose per-employee data name union `codigoSind` and end on or
// after `dataInicial`, newest payment first: their codes joined with ", ",
// at most six, the sixth followed by "..."; empty when none.
std::string ListaPeriodosSindicato(const fw::TnValor& empresa, const fw::TnValor& contrato, const fw::TnValor& codigoSind,
                                   const fw::TnValor& dataInicial);
// The refusal box ("OK") of a row periods use: the message, a line break,
// the list; then the operation stops silently.
[[noreturn]] void RecusarPeriodosSindicato(const char* mensagem, const std::string& periodos);

class TnRuvDMFuncSindicato : public bookkeeping::TnDMClientDataSeteSocial {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void ValidarDado() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterRefresh() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetBeforePost() override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

  // The union period list of the current row's company and contract.
  std::string PegarFuncPerCalculo(const fw::TnValor& codigoSind, const fw::TnValor& dataInicial) const;

 private:
  void ChecarSindicatoUtilizado();
  void ChecarAdmitidoEmDezembro();
  void HabilitarAcaoeSocial();

  fw::TnData dataAdm_;
  std::unique_ptr<bookkeeping::TneSocialLabelStatus> statusEsocial_;
};

// The union history as a tab of the contract retification.
class TnRuvDMFuncSindicatoDet : public TnRuvDMFuncSindicato {};

}  // namespace corvane

namespace nRuvDMFuncSindicato_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncSindicato_U
