#pragma once
// The judicial-pension amounts a calculation paid to the beneficiaries of a
// contract's court-ordered alimony (CALCULOPENSAO): one row per company,
// contract, beneficiary and sequence, tied to the calculation that paid it
// (a period, a vacation receipt, a termination or an intermittent
// convocation). Here a person inspects and corrects them; a row typed here
// has origin 2.
//
// - The structure is typed through the pay-item structure mask and must be
//   one of the judicial-pension structures.
// - A row tied to a period or a vacation is never tied to a termination: its
//   termination sequence is cleared as the row gets its automatic values (on
//   insertion and again as it is posted).
// - A row must name what paid it: a period, a vacation start, a termination
//   sequence (0 names none) or a convocation.
// - The selection's DataDem_MAIORIGUAL keeps the rows of contracts running
//   at the date or ended on or after it (through the contract).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/payroll/rules/nCfgMascaraOrg_U.h"

namespace corvane {

inline constexpr const char* kCaptionCalculoPensao = "Detalhamento Pensão Judicial Funcionário";
inline constexpr const char* kCaptionConsultaCalculoPensao = "Detalhamento Pensões a Pagar";
inline constexpr const char* kVerificaSelecaoCalculoPensao = "CodigoEmpresa;DataPgto_MAIORIGUAL;DataDem_MAIORIGUAL";
// The structure mask the pension's structure is typed with.
inline constexpr const char* kMascaraEstruturaPensao = payroll::kMascaraEstruturaEvento;
// The judicial-pension structures a row may carry.
inline constexpr std::string_view kEstruturasPensaoJudicial[] = {"97.02.01", "97.02.02", "97.02.03", "97.02.04",
                                                                  "97.02.06", "97.02.08", "97.02.10"};
inline constexpr const char* kMsgEstruturaPensaoJudicial = "Código da Estrutura deve ser de Pensão Judicial!";
inline constexpr const char* kMsgVinculoPensao =
    "Para o cadastro da Pensão Judicial é necessário informar obrigatoriamente um destes campos: \r\n"
    "\r\n"
    " - Período de Cálculo; \r\n"
    " - Data Inicial/Data Inicial Férias; \r\n"
    " - Sequência Rescisão; \r\n"
    " - Convocação; \r\n"
    "Favor Verificar.";

// The lookup twin's column of the beneficiary's name.
inline constexpr const char* kLegendaNomeBenef = "Nome do Beneficiado";
// The orders of the lookup twin, the first its default.
inline constexpr const char* kOrdemFuncBenef = "Func / Benef";
inline constexpr const char* kOrdemNomeFuncNomeBenef = "Nome Func / Nome Benef";
inline constexpr const char* kOrdemNomeFuncBenef = "Nome Func / Benef";
inline constexpr const char* kOrdemFuncNomeBenef = "Func / Nome Benef";

// Whether the structure code is one of the judicial-pension structures.
bool EhEstruturaPensaoJudicial(std::string_view codigoEstrut);

class TnRuvDMCalculoPensao : public fw::TnDMClientDataSetRescisao {
 public:
  std::string PegarVerificaSelecao() const override;
  void DepoisConfigurar() override;
  void ConfigurarTabela() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetBeforePost() override;
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override;

  // The structure mask of CODIGOESTRUT, from the moment the form is
  // configured.
  const payroll::TnCfgMascaraOrg* CfgClassifOrgan() const { return FCfgClassifOrgan.get(); }

 private:
  void ValidarEstrutura();
  void ValidarVinculoPensao();

  std::unique_ptr<payroll::TnCfgMascaraOrg> FCfgClassifOrgan;
};

// The rows with the employee's and the beneficiary's names.
class TnRuvDCCalculoPensao : public fw::TnDMConsultaRescisao {
 public:
  std::string PegarVerificaSelecao() const override;
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMCalculoPensao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCalculoPensao_U
