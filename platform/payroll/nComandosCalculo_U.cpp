#include "nComandosCalculo_U.h"

#include "nSaidaCalculo_U.h"
#include "platform/framework/interface/nBancoComando_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/interface/nRegistroComandos_U.h"

namespace fw::folha {

namespace {

constexpr const char* kOpcaoContratos = "--contracts";
constexpr const char* kOpcaoSimular = "--simulate";
constexpr const char* kOpcaoMemoria = "--memory";
constexpr const char* kOpcaoFormato = "--format";
constexpr const char* kOpcaoRecibo = "--receipt";

int ComandoCalc(TnExecucao& execucao) {
  const TnArgumentos& a = execucao.argumentos;
  TnPedidoCalculo pedido;
  pedido.empresa = a.InteiroPositivo(kOpcaoEmpresa, "Informe a empresa com --company", kEmpresaInvalida);
  pedido.recibo = a.Valor(kOpcaoRecibo);
  if (pedido.recibo.empty())
    pedido.periodo = a.InteiroPositivo(kOpcaoPeriodo, "Informe o período de cálculo com --period", kPeriodoInvalido);
  pedido.contratos = a.Valor(kOpcaoContratos);
  pedido.simulado = a.Tem(kOpcaoSimular);
  pedido.memoria = a.Tem(kOpcaoMemoria);
  pedido.json = a.Valor(kOpcaoFormato, "text") == "json";
  TnDMConexao& conexao = AbrirBancoExistente(a, execucao.contexto);
  return ExecutarPedidoCalculo(conexao, pedido, execucao.saida, execucao.erros);
}

const TnRegistroComando kCalc(
    {.caminho = {"calc"},
     .resumo = "Calcula a folha de um período (ou um recibo de férias) e mostra os eventos e os totais de cada contrato",
     .opcoesComuns = {kOpcaoBanco, kOpcaoEmpresa, kOpcaoPeriodo},
     .opcoes = {{.nome = kOpcaoContratos, .valor = "LISTA", .descricao = "Só estes contratos: 1,3-5"},
                {.nome = kOpcaoRecibo,
                 .valor = "CONTRATO:DD/MM/AAAA[:SEQ]",
                 .descricao = "Calcula o recibo de férias do contrato com início nessa data (sequência 1 se omitida)"},
                {.nome = kOpcaoSimular, .descricao = "Calcula e mostra sem gravar nada"},
                {.nome = kOpcaoMemoria, .descricao = "Grava e mostra a memória de cálculo"},
                {.nome = kOpcaoFormato,
                 .valor = "F",
                 .descricao = "text (padrão) ou json",
                 .escolhas = {"text", "json"}}},
     .carregaPlugins = true,
     .executar = ComandoCalc});

}  // namespace

}  // namespace fw::folha
