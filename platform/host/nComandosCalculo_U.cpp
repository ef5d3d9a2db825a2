#include "nComandosCalculo_U.h"

#include <stdexcept>
#include <string>

#include "nComandosBanco_U.h"
#include "nComandosSelecao_U.h"
#include "nLinhaComando_U.h"
#include "platform/payroll/nSaidaCalculo_U.h"

namespace host {

namespace {

constexpr const char* kOpcaoContratos = "--contracts";
constexpr const char* kOpcaoSimular = "--simulate";
constexpr const char* kOpcaoMemoria = "--memory";
constexpr const char* kOpcaoFormato = "--format";

// A positive code given with `opcao`: `oQue` names it in the request
// ("a empresa"), `invalido` opens the refusal ("Empresa inválida").
int CodigoObrigatorio(const TnArgumentos& argumentos, const char* opcao, const char* oQue, const char* invalido) {
  const std::string texto = argumentos.Valor(opcao);
  if (texto.empty()) throw EArgumentoInvalido(std::string("Informe ") + oQue + " com " + opcao);
  try {
    std::size_t usados = 0;
    const int codigo = std::stoi(texto, &usados);
    if (usados == texto.size() && codigo > 0) return codigo;
  } catch (const std::exception&) {
  }
  throw EArgumentoInvalido(std::string(invalido) + ": " + texto);
}

int ComandoCalc(TnExecucao& execucao) {
  const TnArgumentos& a = execucao.argumentos;
  fw::folha::TnPedidoCalculo pedido;
  pedido.empresa = CodigoObrigatorio(a, kOpcaoEmpresa, "a empresa", "Empresa inválida");
  pedido.periodo = CodigoObrigatorio(a, kOpcaoPeriodo, "o período de cálculo", "Período de cálculo inválido");
  pedido.contratos = a.Valor(kOpcaoContratos);
  pedido.simulado = a.Tem(kOpcaoSimular);
  pedido.memoria = a.Tem(kOpcaoMemoria);
  pedido.json = a.Valor(kOpcaoFormato, "text") == "json";
  fw::TnDMConexao& conexao = AbrirBancoExistente(a, execucao.contexto);
  return fw::folha::ExecutarPedidoCalculo(conexao, pedido, execucao.saida, execucao.erros);
}

}  // namespace

void AdicionarComandosCalculo(TnTabelaComandos& tabela) {
  tabela.Adicionar(
      {.caminho = {"calc"},
       .resumo = "Calcula a folha de um período e mostra os eventos e os totais de cada contrato",
       .opcoesComuns = {kOpcaoBanco, kOpcaoEmpresa, kOpcaoPeriodo},
       .opcoes = {{.nome = kOpcaoContratos, .valor = "LISTA", .descricao = "Só estes contratos: 1,3-5"},
                  {.nome = kOpcaoSimular, .descricao = "Calcula e mostra sem gravar nada"},
                  {.nome = kOpcaoMemoria, .descricao = "Grava e mostra a memória de cálculo"},
                  {.nome = kOpcaoFormato, .valor = "F", .descricao = "text (padrão) ou json", .escolhas = {"text", "json"}}},
       .carregaPlugins = true,
       .executar = ComandoCalc});
}

}  // namespace host
