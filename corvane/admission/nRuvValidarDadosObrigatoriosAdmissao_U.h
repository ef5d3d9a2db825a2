#pragma once
// The checks of the admission wizard's "Dados Obrigatórios" step
// (DADOSOBRIGATORIOSADMISSAO), run from the step's record check on the base
// the steps' checkers share (nRuvValidarDadosAdmissao_U.h).
//
// Reads the step's row by field name, the staged admission's integrated
// flag and contract (ControleAdmissao()), the saved preliminary row, the
// birth state (ESTADO), the branch's advance percentage (CFGESTABRUV) and
// participation-account switch (ESTAB), the cost centre's account type
// (ORGANOGRAMA), the function's and schedule's status and the schedule's
// weekly load. Corrects the work-card series, the assurance clause and the
// December union month in the row; asks through nMessageDlg ("Sim", "Não");
// refuses with a field error or the cancel of the save.
#include <initializer_list>
#include <string>

#include "nRuvValidarDadosAdmissao_U.h"

namespace corvane {

inline constexpr const char* kMsgPISInvalidoAdmissao = "Número do PIS inválido!";
inline constexpr const char* kPerguntaInsalubridadeCLT =
    "Percentual de Insalubridade informado difere dos padrões definidos na CLT. Confirma a inclusão?";
inline constexpr const char* kPerguntaPericulosidadeCLT =
    "Percentual de Periculosidade informado difere dos padrões definidos na CLT. Confirma a inclusão?";
inline constexpr const char* kPerguntaRecebeAdiantamento =
    "Existe uma divergência com relação a opção Recebe Adiantamento e o Percentual de Adiantamento das "
    "Configurações da Filial. Confirma a inclusão?";
inline constexpr const char* kPerguntaPercentualAdiantamento =
    "O Percentual de Adiantamento está diferente do previsto nas Configurações da Filial, que é de ";
inline constexpr const char* kMsgNacionalidadeEstado =
    "Estado de nascimento informado está em desacordo com a nacionalidade indicada! ";
inline constexpr const char* kMsgDataTransferencia = "A Data de Transferência não pode ser menor que a Data de Admisão";
inline constexpr const char* kMsgMesContribDezembro =
    "Funcionários Admitidos em Dezembro, permitido informar Mês Contribuição Sindical: Dezembro ou Janeiro";
inline constexpr const char* kMsgFuncaoInativaAdmissao = "Código da função inativo na empresa!";
inline constexpr const char* kMsgEscalaInativaAdmissao = "Código da escala inativo no sistema!";
inline constexpr const char* kPerguntaBanco33 =
    "O Banco 33, não aceita TIPO DE CONTA diferente de Conta Corrente ou Poupança. Deseja ajustar?";
inline constexpr const char* kMsgBanco33Ajustar = "Cancelado pelo Usuário";
inline constexpr const char* kMsgTipoJornada0 =
    "A opção selecionada para o campo \"Tipo Jornada\" não é válida para o eSocial, por favor revise-o.";
inline constexpr const char* kMsgTipoJornada7 =
    "O tipo de Jornada 7 será utilizada a partir do novo layout do eSocial simplificado, que será liberado em "
    "breve. Revise.";
inline constexpr const char* kMsgTipoJornada1 =
    "O tipo de Jornada 1 foi descontinuado com a implantação do novo layout do eSocial simplificado. Revise.";
inline constexpr const char* kMsgFilialSCP =
    "Filial configurada como Sociedade em Conta de Participação.\r As Sociedades em Conta Participação não possuem "
    "responsabilidade jurídica, portanto o registro dos funcionários deve ser realizado na Sócia Ostensiva.";
inline constexpr const char* kMsgTipoAdmDomestico =
    "O Tipo de Admissão \"Transferência do empregado doméstico para outro representante da mesma unidade "
    "familiar\" só pode ser selecionado para funcionários com Categoria eSocial igual a \"104 - Empregado "
    "Doméstico\".";
inline constexpr const char* kMsgFilialNaoInformada = "Filial não foi informada.";
inline constexpr const char* kMsgRegimePrevIncompativel =
    "Categoria do eSocial incompatível com o Regime de Previdência. Revise.";

// The part-time refusals: category 104 takes only kind 1, the others any
// kind but 1 (the five-line message).
std::string MensagemTempoParcialDomestico();
std::string MensagemTempoParcial(int categoria);

class TnRuvValidarDadosObrigatoriosAdmissao : public TnRuvValidarDadosAdmissao {
 public:
  void Validar() override;

 private:
  void ChecarPIS() const;
  void AjustarSerieCTPS() const;
  void ChecarPercentualCLT(const char* campo, std::initializer_list<int> padroes, const char* pergunta) const;
  void ChecarAdiantamento() const;
  void ChecarEstadoNacionalidade() const;
  void ChecarDataTransferencia() const;
  void ChecarMesContribDezembro() const;
  void ChecarClausulaAssecuratoria() const;
  void ChecarTempoParcial() const;
  void ChecarFuncaoEscala() const;
  void ChecarBanco33() const;
  void ChecarTipoJornada() const;
  void ChecarCategoriaEscala() const;
  void ChecarFilialSCP() const;
  void ChecarTipoAdmissao() const;
  void ChecarContaCentroCusto() const;
  void ChecarRegimePrevidencia() const;
};

}  // namespace corvane
