#include "nComandosESocialXml_U.h"

#include <ostream>
#include <string>

#include "nXMLEventoEmpresa_U.h"
#include "platform/framework/interface/nBancoComando_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/interface/nRegistroComandos_U.h"

namespace fw {

namespace {

constexpr const char* kOpcaoEvento = "--event";
constexpr const char* kOpcaoEstab = "--estab";

TnPedidoXMLEvento Pedido(const TnArgumentos& argumentos) {
  TnPedidoXMLEvento pedido;
  pedido.codigoEmpresa =
      argumentos.InteiroPositivo(kOpcaoEmpresa, "Informe a empresa com --company", kEmpresaInvalida);
  pedido.evento = argumentos.Valor(kOpcaoEvento);
  if (pedido.evento.empty()) throw EArgumentoInvalido("Informe o evento com --event (S-1000, S-1005)");
  if (pedido.evento == "S-1005") {
    const int estab = argumentos.InteiroPositivo(kOpcaoEstab, "Informe o estabelecimento com --estab",
                                                 "o estabelecimento inválido", "1");
    pedido.chave.push_back({"CODIGOESTAB", estab});
  }
  return pedido;
}

int ComandoXml(TnExecucao& execucao) {
  const TnPedidoXMLEvento pedido = Pedido(execucao.argumentos);
  AbrirBancoExistente(execucao.argumentos, execucao.contexto);
  execucao.saida << GerarXMLEventoAssinado(execucao.contexto, pedido) << '\n';
  return 0;
}

const TnRegistroComando kXml(
    {.caminho = {"esocial", "xml"},
     .resumo = "Mostra o XML assinado e validado de um evento da empresa (nada é gravado)",
     .opcoesComuns = {kOpcaoBanco, kOpcaoEmpresa},
     .opcoes = {{.nome = kOpcaoEvento, .valor = "EVENTO", .descricao = "Evento: S-1000, S-1005"},
                {.nome = kOpcaoEstab, .valor = "E", .descricao = "Estabelecimento do S-1005 (1)"}},
     .executar = ComandoXml});

}  // namespace

}  // namespace fw
