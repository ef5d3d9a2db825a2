#pragma once
// The checks of a worker's medical examination before it is saved, in their
// order: the key in the web executable, one admission examination per
// contract, the early-examination question (type 1), and, for every type
// but 9, the toxicological data under the layout's technical note, the
// council of the PCMSO responsible, the issuing doctor's CRM, the company's
// payroll configuration and the PPP data (cleared when the active company's
// PPP/SST option is 0). Reads the module's current row, FUNCEXAMEMED,
// FUNCCONTRATO (admission and transfer dates), OUTRAEMPRESA, CORPOCLINICO,
// the councils of persons and third parties and CFGEMPRESARUV.
#include <memory>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgExameChaveRepetida = "Já existe um registro com essa chave. Revise!";
inline constexpr const char* kMsgExameAdmissionalRepetido =
    "Não deve ser incluído mais de um histórico de exame admissional para o mesmo contrato, revise!";
inline constexpr const char* kMsgExameAntecipado =
    " informada é inferior a 30 dias da Admissão ou Transferência. Deseja continuar?";
inline constexpr const char* kMsgExameCanceladoPeloUsuario = "Cancelado pelo usuário";
inline constexpr const char* kMsgCNPJLaboratorioInvalido = "CNPJ do Laboratório inválido!";
inline constexpr const char* kMsgCodigoToxicologicoInvalido =
    "O Código Exame Toxicológico deve possuir 11 caracteres, composto por duas letras (dois primeiros caracteres) e "
    "nove algarismos (últimos nove caracteres).\nRevise o cadastro!";
inline constexpr const char* kMsgLaboratorioSemCNPJ =
    "O tipo de inscrição da Outra Empresa selecionada não é válido. Selecione um cadastro de Outra Empresa com CNPJ. "
    "Revise!";
inline constexpr const char* kMsgInformeTipoResponsavel = "Informe o tipo de Responsável!";
inline constexpr const char* kMsgConselhoContratoInvalido =
    "Contrato possui tipo de Conselho Profissional inválido, verifique!";
inline constexpr const char* kMsgConselhoTerceiroInvalido =
    "Terceiro possui tipo de Conselho Profissional inválido, verifique!";
inline constexpr const char* kMsgMedicoEmitenteSemCRM = "Classe do Médico Emitente ASO deve corresponder a CRM, revise!";
inline constexpr const char* kMsgEmpresaSemFolha = "Empresa não configurada para Folha de Pagamento. Verifique!";
inline constexpr const char* kMsgAlteracaoExameInvalida = "Alteração Exame Inválida!";
inline constexpr const char* kMsgResultadoExameInvalido = "Resultado Exame Inválido!";
inline constexpr const char* kMsgOrigemExameInvalida = "Origem Exame Inválida!";
inline constexpr const char* kMsgEmpresaResponsavelInvalida = "Código da Empresa Responsável PPP inválido!";
inline constexpr const char* kMsgFuncionarioResponsavelInvalido = "Código do Funcioário Responsável PPP inválido!";
inline constexpr const char* kMsgTerceiroResponsavelInvalido = "Código do Terceiro Inválido!";
inline constexpr const char* kMsgResponsavelInvalido = "Responsável Inválido!";

class TnChecagensExameMedico {
 public:
  explicit TnChecagensExameMedico(fw::TnDMClientDataSet& modulo) : dm_(modulo) {}

  // Every check in order (the module's ValidarDado, after the base's).
  void ValidarLinha();

 private:
  fw::TnClientDataSet& Ds() const { return dm_.nClientDataSet(); }
  int Inteiro(const char* campo) const;
  bool Inserindo() const;

  void ChecarChaveNaWeb();
  void ChecarAdmissionalUnico(int tipo);
  void PerguntarExameAntecipado(int tipo);
  void ChecarToxicologico();
  // False when the checks end here (a toxicological examination without its third party).
  bool ChecarConselhoResponsavel(int grupoTipo);
  void ChecarMedicoEmitente();
  void ChecarConfiguracaoFolha();
  void ChecarDadosPPP();
  void LimparDadosPPP();
  void Limpar(const char* campo);

  fw::TnDMClientDataSet& dm_;
  std::unique_ptr<fw::TnClientDataSet> cfgEmpresaRuv_;
};

}  // namespace corvane
