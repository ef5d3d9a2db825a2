#pragma once
// The administrative or judicial processes that suspended the IRRF of a
// worker's payment date, as the payment's eSocial IRRF information needs
// them: the process, its values per period of assessment, the suspended
// deductions of each and the beneficiaries of each deduction. Each level is
// keyed by the one above it plus its own columns.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgProcessoNaoCadastrado =
    "O número do processo deve corresponder a um registro já existente na tela \"Processos "
    "Judiciais/Administrativos\", sendo essencial que o S-1070 tenha sido previamente enviado ao eSocial.";
inline constexpr const char* kPerguntaAbrirProcesso = " Deseja abrir um cadastro para este número de processo?";
inline constexpr const char* kMsgCPFDependenteESocial =
    "O CPF do dependente deve estar cadastrado no eSocial (S-2200/S-2205/S-2300 ou no grupo infoDep)";
inline constexpr const char* kMsgValorDeducaoBeneficiario =
    "O valor informado no campo Valor Dedução do Rendimento Tributável deve ser maior que zero.";
inline constexpr const char* kMsgValorDeducaoSuspensa =
    "O valor informado no campo \"Valor Dedução do Rendimento Tributável\" deve ser maior que zero.";
inline constexpr const char* kActAbrirProcessoJudAdm = "nActAbrirProcessoJudAdm";

// The process registry holds the number for the company.
bool ProcessoJudAdmCadastrado(const fw::TnValor& empresa, const fw::TnValor& numero);

class TnRuvDMIRRFFolhaInfoProcRet : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override;
  void DataModuleCreate() override;
  void ValidarDado() override;

 private:
  void CriarAcaoAbrirProcesso();
  void ChecarProcesso();
};

class TnRuvDMIRRFFolhaInfoProcRetInfVlr : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override;
  void DataModuleCreate() override;
  void ValidarDado() override;
};

class TnRuvDMIRRFFolhaInfoProcRetDedSusp : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override;
  void DataModuleCreate() override;
  void ValidarDado() override;
};

class TnRuvDMIRRFFolhaInfoProcRetBenefPen : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override;
  void ValidarDado() override;
};

// The lookup twins select as their modules do.
class TnRuvDCIRRFFolhaInfoProcRet : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override;
};
class TnRuvDCIRRFFolhaInfoProcRetInfVlr : public TnRuvDCIRRFFolhaInfoProcRet {};
class TnRuvDCIRRFFolhaInfoProcRetDedSusp : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override;
};
class TnRuvDCIRRFFolhaInfoProcRetBenefPen : public TnRuvDCIRRFFolhaInfoProcRetDedSusp {};

}  // namespace corvane

namespace nRuvDMIRRFFolhaInfoProcRet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMIRRFFolhaInfoProcRet_U
