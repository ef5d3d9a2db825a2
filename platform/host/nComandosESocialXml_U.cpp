#include "nComandosESocialXml_U.h"

#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/bookkeeping/nAssinadorCertificado_U.h"
#include "nComandosBanco_U.h"
#include "nComandosSelecao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "nLinhaComando_U.h"
#include "platform/bookkeeping/nXMLEventoEmpresa_U.h"

namespace host {

namespace {

constexpr const char* kOpcaoEvento = "--event";
constexpr const char* kOpcaoEstab = "--estab";

int NumeroPositivo(const TnArgumentos& argumentos, const char* opcao, const char* padrao, const char* oQue) {
  const std::string texto = argumentos.Valor(opcao, padrao);
  if (texto.empty()) throw EArgumentoInvalido(std::string("Informe ") + oQue + " com " + opcao);
  try {
    size_t usados = 0;
    const int valor = std::stoi(texto, &usados);
    if (usados == texto.size() && valor > 0) return valor;
  } catch (const std::exception&) {
  }
  throw EArgumentoInvalido(std::string(oQue) + " inválido: " + texto);
}

fw::TnPedidoXMLEvento Pedido(const TnArgumentos& argumentos) {
  fw::TnPedidoXMLEvento pedido;
  pedido.codigoEmpresa = NumeroPositivo(argumentos, kOpcaoEmpresa, "", "a empresa");
  pedido.evento = argumentos.Valor(kOpcaoEvento);
  if (pedido.evento.empty()) throw EArgumentoInvalido("Informe o evento com --event (S-1000, S-1005)");
  if (pedido.evento == "S-1005")
    pedido.chave.push_back({"CODIGOESTAB", NumeroPositivo(argumentos, kOpcaoEstab, "1", "o estabelecimento")});
  return pedido;
}

void Conectar(TnExecucao& execucao) { AbrirBancoExistente(execucao.argumentos, execucao.contexto); }

int ComandoXml(TnExecucao& execucao) {
  const fw::TnPedidoXMLEvento pedido = Pedido(execucao.argumentos);
  Conectar(execucao);
  execucao.saida << fw::GerarXMLEventoAssinado(execucao.contexto, pedido) << '\n';
  return 0;
}

}  // namespace

void AdicionarComandosESocialXml(TnTabelaComandos& tabela) {
  tabela.Adicionar({.caminho = {"esocial", "xml"},
                    .resumo = "Mostra o XML assinado e validado de um evento da empresa (nada é gravado)",
                    .opcoesComuns = {kOpcaoBanco, kOpcaoEmpresa},
                    .opcoes = {{.nome = kOpcaoEvento, .valor = "EVENTO", .descricao = "Evento: S-1000, S-1005"},
                               {.nome = kOpcaoEstab, .valor = "E", .descricao = "Estabelecimento do S-1005 (1)"}},
                    .executar = ComandoXml});
}

}  // namespace host
