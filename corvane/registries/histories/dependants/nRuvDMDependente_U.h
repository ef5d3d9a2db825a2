#pragma once
// The dependants of a worker's contract (DEPENDENTE): who each one is and
// the settings through which the payroll grants or deducts something for
// them (family allowance, income-tax deduction, day care, vaccination and
// school attendance). The registry decides when a CPF is due, refuses a
// death date while a health plan or an alimony still uses the dependant,
// and keeps the income-tax flag and its end date in step through the field
// expressions (platform/payroll/rules/nRegrasDependente_U.h). Saving records no
// eSocial transaction; the row keeps the alteration kind of its last edit.
//
// The form shows the school-attendance records and the income-tax exclusion
// periods as tabs, when those registries are installed. Other screens open
// the registry by class name: the contract retification shows
// TnRuvDMDependenteDet as a tab, the portal staging posts into an instance
// named with "_Ins", the health plans look dependants up through the twin.
#include <memory>
#include <optional>
#include <string>

#include "platform/bookkeeping/nESocialLabelStatus_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

inline constexpr const char* kSelecaoDependentes = "CodigoEmpresa;DataDem_MAIORIGUAL";
// The tabs of the dependants' form.
inline constexpr const char* kClasseEducacaoDependente = "TnRuvDMDependEduc";
inline constexpr const char* kClassePeriodoIRDependente = "TnRuvDMDependPerIR";
// A CPF typed so stands for none.
inline constexpr const char* kCPFNaoInformado = "000.000.000-00";

inline constexpr const char* kMsgCPFDependenteIR =
    "CPF obrigatório quando o dependente é para fins de dedução de IR e plano de saúde.";
inline constexpr const char* kMsgCPFDependenteSalarioFamilia =
    "CPF obrigatório quando o dependente é para fins de recebimento do benefício Salário Família";
inline constexpr const char* kMsgCPFDoEstabelecimento = "CPF não pode ser o mesmo informado no Estabelecimento!";
inline constexpr const char* kMsgDependenteInvalido = "Código do Dependente Inválido!";
inline constexpr const char* kMsgNascimentoVazio = "Data de Nascimento não pode ser vazia!";
inline constexpr const char* kMsgNascimentoAntigo = "Data de Nascimento não pode ser inferior a 01/01/1890!";
inline constexpr const char* kMsgNascimentoFuturo = "Data de Nascimento não pode ser maior que a data atual!";
inline constexpr const char* kMsgEstadoCivilInvalido = "Estado Civil Inválido!";
inline constexpr const char* kMsgGrauInstrucaoInvalido = "Grau de Instrução Inválido!";
inline constexpr const char* kMsgNomeDependenteNulo = "Nome do Dependente não pode ser nulo!";
inline constexpr const char* kMsgParentescoInvalido = "Tipo de Parentesco Inválido!";
inline constexpr const char* kMsgSexoInvalido = "Sexo Inválido!";
inline constexpr const char* kMsgSegundaMae =
    "Já existe um dependente de Sexo \"Feminino\" e com Parentesco \"Pai/Mãe\".";
inline constexpr const char* kMsgCertidaoNula = "Competência Inicial do Cálculo não poderá nula!";
inline constexpr const char* kMsgCertidaoAntesAdmissao =
    "Competência Inicial do Cálculo não poderá ser inferior a Data da Admissão do Contrato";
inline constexpr const char* kMsgCertidaoAntesNascimento =
    "Competência Inicial do Cálculo não poderá ser inferior a Data de Nascimento do Dependente";
inline constexpr const char* kMsgObitoComCadastrosAtivos =
    "Existem cadastros ativos de Plano de Saúde e/ou Pensão Judicial usando o cadastro deste Dependente. Revise "
    "os cadastros.";

// "O preenchimento do campo CPF é obrigatório quando a idade do
// beneficiário( 10 ) é maior ou igual a 08 anos!": the dependant's age and
// the company's CPF age, in two digits.
std::string MensagemCPFObrigatorioPelaIdade(int idade, int idadeCPF);

// A CPF that counts as given: filled, not the "none" placeholder, the 14
// characters of the mask.
bool CPFInformado(const fw::TnValor& cpf);

// The codes of a row about a dependant (the dependants' own and their tabs'):
// dependant, company and contract, each 1 or more, in this order.
void ChecarCodigosDependente(const fw::TnClientDataSet& ds);
// A birth date from 01/01/1890 to today, refused on DATANASC otherwise (a
// dependant's and an alimony beneficiary's).
void ChecarFaixaNascimento(fw::TnData nascimento);

class TnRuvDMDependente : public fw::TnDMClientDataSetRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoDependentes; }
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  bool DetalheVisivel(const fw::TnInfoDetalhe& info) const override;
  void nClientDataSetAfterRefresh() override;
  void nClientDataSetNewRecord() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetChange(fw::TnField& campo) override;

  // The web client's configuration: {"FVacinFreq": ...}, read anew.
  std::string PegarJsonConfigExtra();
  // The company's payroll configuration controls vaccination and school
  // attendance (CFGEMPRESARUV.VACINFREQ), as last read for gCodigoEmpresa.
  bool VacinFreq() const { return vacinFreq_; }

 private:
  bool LerVacinFreq();
  bool EducacaoVisivel() const;
  void AplicarModoDetalhe();
  void AplicarPadroesParentesco();
  void ProporCodigoDoContrato();
  void MarcarRegistro();

  void ChecarCPF() const;
  void LimparCamposDeFilho();
  void ChecarCodigos() const;
  void ChecarNascimento() const;
  void ChecarCadastro();
  void ChecarUmaMae() const;
  void ChecarEntregaCertidao() const;
  void ChecarObito() const;

  bool vacinFreq_ = false;
  std::unique_ptr<fw::TnClientDataSet> cfgEmpresaRuv_;
  std::optional<int> empresaCfg_;  // the company of the configuration read last
  std::unique_ptr<bookkeeping::TneSocialLabelStatus> statusEsocial_;
  fw::TnValor codigoProposto_;  // the code a new row was given before its contract was typed
};

// The dependants as another screen's tab (the contract retification): the
// same registry under its master's right.
class TnRuvDMDependenteDet : public TnRuvDMDependente {};

}  // namespace corvane

namespace nRuvDMDependente_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMDependente_U
