#include "nComandosCalculo_U.h"

#include <stdexcept>

#include "nCalculoIntermitenteComando_U.h"
#include "nCalculoRescisaoComando_U.h"
#include "nCalculoResilicaoComando_U.h"
#include "nSaidaCalculo_U.h"
#include "platform/framework/interface/nBancoComando_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/interface/nRegistroComandos_U.h"
#include "platform/framework/interface/nSelecaoComando_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr const char* kOpcaoContratos = "--contracts";
constexpr const char* kOpcaoSimular = "--simulate";
constexpr const char* kOpcaoMemoria = "--memory";
constexpr const char* kOpcaoFormato = "--format";
constexpr const char* kOpcaoRecibo = "--receipt";
constexpr const char* kOpcaoRescisao = "--termination";
constexpr const char* kOpcaoIntermitente = "--intermittent";
constexpr const char* kOpcaoResilicao = "--partial-termination";
// The host's module options, taken by the termination's and the intermittent receipt's buttons.
constexpr const char* kOpcaoUsuarioCalc = "--user";
constexpr const char* kOpcaoRespostaCalc = "--answer";

// A module's button (the termination's, the intermittent receipt's)
// pressed as a module command presses it. With JSON what the module shows
// meanwhile goes to standard error, so that standard output holds the
// document alone.
template <class FnOperacao>
int CalcularPeloModulo(TnExecucao& execucao, bool json, const FnOperacao& calcular) {
  const auto operacao = [&] { return calcular(execucao.saida); };
  if (!execucao.comoModulo) return operacao();
  TnExecucao modulo{.argumentos = execucao.argumentos,
                    .saida = json ? execucao.erros : execucao.saida,
                    .erros = execucao.erros,
                    .contexto = execucao.contexto,
                    .tabela = execucao.tabela,
                    .bibliotecas = execucao.bibliotecas,
                    .entrada = execucao.entrada,
                    .entradaEhTerminal = execucao.entradaEhTerminal};
  return execucao.comoModulo(modulo, operacao);
}

int ComandoCalc(TnExecucao& execucao) {
  const TnArgumentos& a = execucao.argumentos;
  TnPedidoCalculo pedido;
  pedido.recibo = a.Valor(kOpcaoRecibo);
  const std::string rescisao = a.Valor(kOpcaoRescisao);
  const std::string intermitente = a.Valor(kOpcaoIntermitente);
  const std::string resilicao = a.Valor(kOpcaoResilicao);
  if ((!rescisao.empty()) + (!pedido.recibo.empty()) + (!intermitente.empty()) + (!resilicao.empty()) > 1)
    throw EArgumentoInvalido("Informe só um de --receipt, --termination, --intermittent e --partial-termination");
  pedido.contratos = a.Valor(kOpcaoContratos);
  // A list that is no list of codes is the operator's typing, said before any work.
  try {
    LerIntervalo(pedido.contratos);
  } catch (const std::invalid_argument& e) {
    throw EArgumentoInvalido(std::string(kOpcaoContratos) + ": informe códigos de contrato como 1,3-5 (" + e.what() +
                             ")");
  }
  pedido.simulado = a.Tem(kOpcaoSimular);
  pedido.memoria = a.Tem(kOpcaoMemoria);
  pedido.json = a.Valor(kOpcaoFormato, "text") == "json";
  const TnPedidoSelecaoComando selecao{.periodo = pedido.recibo.empty() && rescisao.empty() && intermitente.empty() && resilicao.empty(), .competencias = false};
  ExigirNumerosDaSelecao(a, selecao);
  if (!a.Tem(kOpcaoEmpresa) && !(selecao.periodo && a.Tem(kOpcaoPeriodo)))
    throw EArgumentoInvalido("Informe a empresa com --company");
  TnDMConexao& conexao = AbrirBancoExistente(a, execucao.contexto);
  // The company's current period, or the period's company, as the selection proposes them.
  const TnEscolhaComando proposta = EscolhaDoComando(execucao, selecao);
  const TnEscolhaSelecao& escolha = proposta.escolha;
  pedido.empresa = escolha.empresa.ComoInteger();
  if (!rescisao.empty()) {
    if (!proposta.linha.empty()) execucao.erros << proposta.linha << '\n';
    const TnRescisaoPedido termino = LerRescisaoPedido(rescisao);
    return CalcularPeloModulo(execucao, pedido.json, [&](std::ostream& saida) {
      return CalcularRescisaoPedido(execucao.contexto, pedido.empresa, termino, pedido.json, saida);
    });
  }
  if (!resilicao.empty()) {
    if (!proposta.linha.empty()) execucao.erros << proposta.linha << '\n';
    const TnRescisaoPedido parcial = LerRescisaoPedido(resilicao);
    return CalcularPeloModulo(execucao, pedido.json, [&](std::ostream& saida) {
      return CalcularResilicaoPedido(execucao.contexto, pedido.empresa, parcial, pedido.json, saida);
    });
  }
  if (!intermitente.empty()) {
    if (!proposta.linha.empty()) execucao.erros << proposta.linha << '\n';
    const TnIntermitentePedido recibo = LerIntermitentePedido(intermitente);
    return CalcularPeloModulo(execucao, pedido.json, [&](std::ostream& saida) {
      return CalcularIntermitentePedido(execucao.contexto, pedido.empresa, recibo, pedido.json, saida);
    });
  }
  if (pedido.recibo.empty()) {
    if (escolha.periodo.EhNulo())
      throw std::runtime_error("A empresa " + std::to_string(pedido.empresa) +
                               " não tem período de cálculo: informe --period");
    pedido.periodo = escolha.periodo.ComoInteger();
  }
  if (!proposta.linha.empty()) execucao.erros << proposta.linha << '\n';
  return ExecutarPedidoCalculo(conexao, pedido, execucao.saida, execucao.erros);
}

const TnRegistroComando kCalc(
    {.caminho = {"calc"},
     .resumo = "Calcula a folha de um período (ou um recibo de férias, uma rescisão, um recibo intermitente ou uma resilição de professor) e mostra os eventos e os totais de cada contrato",
     .opcoesComuns = {kOpcaoBanco, kOpcaoEmpresa, kOpcaoPeriodo, kOpcaoUsuarioCalc, kOpcaoRespostaCalc},
     .opcoes = {{.nome = kOpcaoContratos, .valor = "LISTA", .descricao = "Só estes contratos: 1,3-5"},
                {.nome = kOpcaoRecibo,
                 .valor = "CONTRATO:DD/MM/AAAA[:SEQ]",
                 .descricao = "Calcula o recibo de férias do contrato com início nessa data (sequência 1 se omitida)"},
                {.nome = kOpcaoRescisao,
                 .valor = "CONTRATO[:SEQ]",
                 .descricao = "Calcula a rescisão do contrato pelo botão do cadastro (sequência 1 se omitida)"},
                {.nome = kOpcaoIntermitente,
                 .valor = "CONTRATO:CONVOCACAO[:MM/AAAA]",
                 .descricao = "Calcula o recibo intermitente da convocação do contrato pelo botão do cadastro "
                              "(a competência só quando a convocação tem recibos em mais de uma)"},
                {.nome = kOpcaoResilicao,
                 .valor = "CONTRATO[:SEQ]",
                 .descricao = "Calcula a resilição de professor do contrato pelo botão do cadastro (sequência 1 se "
                              "omitida)"},
                {.nome = kOpcaoSimular, .descricao = "Calcula e mostra sem gravar nada"},
                {.nome = kOpcaoMemoria, .descricao = "Grava e mostra a memória de cálculo"},
                {.nome = kOpcaoFormato,
                 .valor = "F",
                 .descricao = "text (padrão) ou json",
                 .escolhas = {"text", "json"}}},
     .carregaPlugins = true,
     .executar = ComandoCalc});

}  // namespace

}  // namespace payroll
