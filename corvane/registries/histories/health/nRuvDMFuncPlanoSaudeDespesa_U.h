#pragma once
// The variable medical expenses of a company's workers and their
// dependants (FUNCPLANOSAUDEDESPESA), per health-plan operator and
// competence: enrolment and monthly fees, other charges and reimbursements,
// each split into the worker's and the employer's part. A detail of the
// expense master (nRuvDMFuncPlanoSaudeDespesaMaster_U); every expense belongs
// to the contract's plan row in force in the competence (DATAINICIAL), and
// shows that row's holder and dependants under it
// (nRuvDMFuncPlanoSaudeDespesaDet_U).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nValor_U.h"
#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace fw {
class TnRotuloStatus;
class TnDMConexao;
}  // namespace fw

namespace corvane {

inline constexpr const char* kMsgFuncionarioSemPlanoSaude = "Funcionário não possui Plano de Saúde cadastrado.";
inline constexpr const char* kMsgDespesaAposBaixaPlano = "Lançamento maior que a data de baixa do plano. Confirmar?";
inline constexpr const char* kMsgLancamentoCancelado = "Lançamento cancelado.";
inline constexpr const char* kMsgDependenteSemPlanoSaude = "Dependente não possui Plano de Saúde.";
inline constexpr const char* kMsgDespesaForaCompetencia = "Data do lançamento fora da competência selecionada.";
inline constexpr const char* kMsgOrigemReembolsoInvalida = "O campo Indicativo Origem Reembolso está inválido!";
inline constexpr const char* kMsgTipoInscricaoInvalido = "O campo Tipo de Inscrição está inválido!";
inline constexpr const char* kMsgInscricaoInvalida = "O campo CNPJ/CPF está inválido!";
inline constexpr const char* kMsgCPFDoProprioFuncionario =
    "O CPF informado deve ser diferente do CPF do Funcionário. Por favor, verifique.";
// "O campo <label> deve ser preenchido apenas para os Tipos de Despesa ...".
std::string MsgCampoSoParaReembolso(const std::string& rotulo);

// The right that lets a user enter expenses after the plan's end.
inline constexpr const char* kDireitoPlanoSaudeAposBaixa = "DireitoRuvUsuarioPodeLancarPlanoSaudeAposBaixa";

// The web client's name of the totals method.
inline constexpr const char* kMetodoTotalizadoresPlanoSaude = "PegarTotalizadoresCloud";

// The totals of the expense screen: the worker's expenses of the
// competence, all expenses on the screen and the worker's expenses plus
// the fixed amounts of the plan in force, each for the worker's part and
// for the employer's.
struct TnTotalizadores {
  fw::TnDecimal Empregado, TodosEmpregados, EmpregadoGeral;
  fw::TnDecimal BenefEmpresa, TodasBenefEmpresa, BenefEmpresaGeral;
};

// Fills Empregado, BenefEmpresa, EmpregadoGeral and BenefEmpresaGeral for a
// contract's expenses at the operator in the competence (its month); the
// plan's part is the contract's plan row in force in that month with its
// dependants.
void TotalizarValoresPlanoSaude(fw::TnDMConexao& conexao, TnTotalizadores& totalizador, int codigoEmpresa,
                                int codigoOutEmp, int codigoFuncContr, fw::TnData compet);

// The published totals answer for the company of the user's selection
// only; the JSON object of four texts "#,##0.00" ("TotalEmpregado",
// "TotalBeneficioEmpresa", "TotalEmpregadoGeral",
// "TotalBeneficioEmpresaGeral").
std::string TotalizadoresPlanoSaudeJSON(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoOutEmp,
                                        int codigoFuncContr, fw::TnData compet);
// The published method: {"ACodigoEmpresa", "ACodigoOutEmp",
// "ACodigoFuncContr", "ACompet"}, or the key fields the totals cards send
// (CODIGOEMPRESA, ...); without a contract, the expense row's.
std::string PegarTotalizadoresCloud(fw::TnDM& instancia, std::string_view argumentosJSON);

class TnRuvDMFuncPlanoSaudeDespesa : public TnDMDaEmpresa {
 public:
  TnRuvDMFuncPlanoSaudeDespesa();
  ~TnRuvDMFuncPlanoSaudeDespesa() override;

  void DataModuleCreate() override;
  void Refresh() override;
  void AntesConfigurar() override;
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetCalcFields() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

  // The plan lines in force for the company and operator on the last day of
  // the month of `data` (0 and the zero date take the active company, the
  // row's operator and its competence): per contract the holder line ("T")
  // of its latest plan row started by then and one line per dependant of
  // that row ("D"). Restricted to the row's contract afterwards; a row
  // being edited takes the plan row's start.
  fw::TnClientDataSet& CarregarPlanos(int codigoEmpresa = 0, int codigoOutEmp = 0, fw::TnData data = {});
  const fw::TnClientDataSet* Planos() const { return planos_.get(); }

 private:
  void RestringirAoContrato();
  void ChecarPlanoEmVigor();
  void ChecarDependente();
  void ChecarCompetencia();
  void ChecarReembolso();
  void ChecarCPFDoFuncionario();
  void AjustarMascaraInscricao();
  void ConfigurarWeb();
  fw::TnData FimDaCompetencia() const;

  std::unique_ptr<fw::TnClientDataSet> planos_;
  std::string chavePlanos_;  // the company, operator and day the cursor holds
  std::unique_ptr<fw::TnRotuloStatus> rotuloFuncionario_;
  std::map<std::string, fw::TnValor> finaisDosPlanos_;  // a plan row's end by contract, operator and start
};

// The lookup of the expenses, per plan row.
class TnRuvDCFuncPlanoSaudeDespesa : public TnDMConsultaDaEmpresa {};

}  // namespace corvane

namespace nRuvDMFuncPlanoSaudeDespesa_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncPlanoSaudeDespesa_U
