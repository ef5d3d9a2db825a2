#pragma once
// The judicial-alimony beneficiaries of a third party (PENSAOJUDTERC): who
// receives part of the third party's payments, how (cash, cheque or bank
// account), how much (a percentage or a fixed value) and in which period.
// The row checks run in a fixed order, each a field error on its field; the
// CPF is kept masked ("000.000.000-00" standing for none) and is required
// from the company's eSocial CPF age on. Deleting a beneficiary is asked
// first. The field rules are the PENSAOJUDTERC entries of
// schema/terceiropgto.tbl.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgTerceiroInvalidoPensao = "Código do Terceiro Inválido!";
inline constexpr const char* kFmtCPFPelaIdadeBeneficiario =
    "O preenchimento do campo CPF é obrigatório quando a idade do beneficiário( %s ) é maior ou igual a 08 anos!";

class TnRuvDMPensaoJudTerc : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DataModuleCreate() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;

 private:
  void FormatarCPF();
  void ChecarBanco();
  void ChecarCodigos() const;
  void ChecarConta();
  void ChecarValores();
  void ChecarDatas() const;
  void ChecarCPFPelaIdade() const;
  void ChecarNascimento() const;
};

// The beneficiaries listed by third party (read only, as every lookup twin).
class TnRuvDCPensaoJudTerc : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
};

}  // namespace corvane

namespace nRuvDMPensaoJudTerc_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMPensaoJudTerc_U
