#include "nComandosESocialXml_U.h"

#include <optional>
#include <ostream>
#include <string>

#include "nXMLEventoEmpresa_U.h"
#include "platform/framework/interface/nBancoComando_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/interface/nRegistroComandos_U.h"
#include "platform/framework/values/nData_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

constexpr const char* kOpcaoEvento = "--event";
constexpr const char* kOpcaoEstab = "--estab";
constexpr const char* kOpcaoContrato = "--contract";
constexpr const char* kOpcaoData = "--date";

// The events of one worker's contract, keyed by the contract.
bool EhEventoDoContrato(const std::string& evento) {
  return evento == "S-2190" || evento == "S-2200" || evento == "S-2205" || evento == "S-2206" || evento == "S-2300";
}

TnPedidoXMLEvento Pedido(const TnArgumentos& argumentos) {
  TnPedidoXMLEvento pedido;
  pedido.codigoEmpresa =
      argumentos.InteiroPositivo(kOpcaoEmpresa, "Informe a empresa com --company", kEmpresaInvalida);
  pedido.evento = argumentos.Valor(kOpcaoEvento);
  if (pedido.evento.empty())
    throw EArgumentoInvalido("Informe o evento com --event (S-1000, S-1005, S-1299, S-2190, S-2200, S-2205, S-2206, S-2300)");
  if (pedido.evento == "S-1005") {
    const int estab = argumentos.InteiroPositivo(kOpcaoEstab, "Informe o estabelecimento com --estab",
                                                 "o estabelecimento inválido", "1");
    pedido.chave.push_back({"CODIGOESTAB", estab});
  }
  if (EhEventoDoContrato(pedido.evento)) {
    const int contrato = argumentos.InteiroPositivo(kOpcaoContrato, "Informe o contrato com --contract",
                                                    "Contrato inválido");
    pedido.chave.push_back({"CODIGOFUNCCONTR", contrato});
  }
  if (pedido.evento == "S-2206") {
    const std::string data = argumentos.Valor(kOpcaoData);
    const std::optional<TnData> lida = TnData::LerBR(data);
    if (!lida) throw EArgumentoInvalido("Informe a data da alteração com --date (dd/mm/aaaa)");
    pedido.chave.push_back({"DATAINICIAL", TnValor(*lida)});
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
     .opcoes = {{.nome = kOpcaoEvento, .valor = "EVENTO",
                 .descricao = "Evento: S-1000, S-1005, S-1299 (o último fechamento), S-2190, S-2200, S-2205, S-2206, S-2300"},
                {.nome = kOpcaoEstab, .valor = "E", .descricao = "Estabelecimento do S-1005 (1)"},
                {.nome = kOpcaoContrato, .valor = "C", .descricao = "Contrato do trabalhador (S-2190 a S-2300)"},
                {.nome = kOpcaoData, .valor = "DATA", .descricao = "Data da alteração contratual do S-2206"}},
     .executar = ComandoXml});

}  // namespace

}  // namespace bookkeeping
