#pragma once
// The checks of the complete registration's row (TnRuvDMFuncionarioINS)
// before posting, in their order: contract and registration number, taxes,
// CLT percentages, advance, CPF and dates, nationality, part-time and
// intermittent work, inactive registries of the company, bank, journey,
// social security regime, the green-and-yellow contract.
//
// Reads the module's row and state, the company's registries, the GPS tax
// controls the module owns and the contracts of the CPF. Answers by refusing
// the post (a field's error or a cancel) or by asking the person.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corvane/frame/nEnumeracoes_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "nRuvGravacaoContrato_U.h"

namespace corvane {

class TnRuvDMFuncionarioINS;

inline constexpr const char* kMsgContratoJaExisteINS =
    "Contrato do Empregado já existente no cadastro de Contrato/Contrato Preliminar. Favor escolher outro código!";
inline constexpr const char* kMsgMatriculaJaUtilizadaINS = "Matrícula eSocial já utilizada. Revise";
inline constexpr const char* kPerguntaMatriculaDoContrato =
    "Matrícula eSocial deve ser única.\r\nDeseja utilizar o mesmo código do contrato?";
inline constexpr const char* kPerguntaInsalubridadeForaDaCLT =
    "Percentual de Insalubridade informado difere dos padrões definidos na CLT. Confirma a inclusão?";
inline constexpr const char* kPerguntaPericulosidadeForaDaCLT =
    "Percentual de Periculosidade informado difere dos padrões definidos na CLT. Confirma a inclusão?";
inline constexpr const char* kMsgNascimentoAntesDe1890 = "A data de nascimento não pode ser inferior a 01/01/1890";
inline constexpr const char* kMsgNacionalidadeEstadoNascimento =
    "Estado de Nascimento informado está em desacordo com a Nacionalidade indicada!";
inline constexpr const char* kMsgTipoAdmDomestico =
    "O Tipo de Admissão \"Transferência do empregado doméstico para outro representante da mesma unidade "
    "familiar\" só pode ser selecionado para funcionários com Categoria eSocial igual a \"104 - Empregado "
    "Doméstico\".";
inline constexpr const char* kMsgConvocacaoAntesAdmissao = "Data de convocação não pode ser \r\n menor que a Data de Admissão!";
inline constexpr const char* kPerguntaPagamentoAntesInicio = "Data de Pagamento menor que a Data Inicial! Deseja continuar?";
inline constexpr const char* kMsgPagamentoAntesInicio = "Informe uma Data de Pagamento \r\nigual ou maior que a Data Inicial!";
inline constexpr const char* kMsgNaoIntermitente = "Funcionário não está no contrato intermitente.\r\nVerifique!";
inline constexpr const char* kMsgDataSituacaoVazia = "O campo Data da Situação não pode estar vazio!";
inline constexpr const char* kMsgConvocacaoAposInicio = "A Data de Convocação deve ser \r\n menor ou igual a data: ";
inline constexpr const char* kMsgCargoInativoINS = "Código do Cargo Inativo na Empresa!";
inline constexpr const char* kMsgFuncaoInativaINS = "Código da Função Inativo na Empresa!";
inline constexpr const char* kMsgEscalaInativaINS = "Código da Escala Inativo na Empresa!";
inline constexpr const char* kMsgFilialSociedadeContaParticipacao =
    "Filial configurada como Sociedade em Conta de Participação.\r As Sociedades em Conta Participação não "
    "possuem responsabilidade jurídica, portanto o registro dos funcionários deve ser realizado na Sócia "
    "Ostensiva.";
inline constexpr const char* kMsgCanceladoPeloUsuarioBanco = "Cancelado pelo Usuário";
inline constexpr const char* kMsgAdmissaoCedenteAntesDe1890 =
    "A data de admissão na empresa cedente não pode ser inferior a 01/01/1890.";
inline constexpr const char* kMsgVerdeAmareloRecontratacaoAtiva =
    "e não poderá ser recontratado na Modalidade de Contrato Verde Amarelo.";
inline constexpr const char* kPerguntaVerdeAmareloCategorias =
    "Foi localizado, nesta base de dados, um ou mais contratos para este CPF, categoria:";

class TnChecagensFuncionarioCompleto {
 public:
  explicit TnChecagensFuncionarioCompleto(TnRuvDMFuncionarioINS& dm) : dm_(dm) {}

  // ValidarDado's checks, in their order.
  void Validar();
  // The establishment's advance percentage (CFGESTABRUV), 0 when none.
  fw::TnDecimal PegarPercAdiantamentoEstab() const;
  // The checks ValidarDado runs, in its order.
  void ValidarContrato();
  void ValidarMatricula();
  void ValidarTempoParcial();
  void ValidarIntermitente();
  void ValidarTipoJornada();
  void ValidarRegimePrevidencia();
  void ValidarContratoVerdeAmarelo();

 private:
  TnRuvDMFuncionarioINS& dm_;
  // "Sim" goes on; "Não" cancels the post.
  void ConfirmarOuCancelar(const std::string& pergunta);
  void ChecarCedidoDeCedido();
  void ChecarImpostos();
  void ChecarPercentuaisCLT();
  void ChecarAdiantamento();
  void ChecarCPF();
  void ChecarDatasAntigas(const char* campo, const char* mensagem);
  void ChecarNacionalidade();
  void ChecarCNPJsOrigem();
  void ChecarTipoAdmDomestico();
  void ChecarInativosEmpresa();
  void ChecarSociedadeContaParticipacao();
  void ChecarBanco33();
};

// The named statements of this unit, listed by the module's tail.
std::vector<fw::TnSQLDaUnidade> SQLsFuncionarioINSValidacao();

}  // namespace corvane
