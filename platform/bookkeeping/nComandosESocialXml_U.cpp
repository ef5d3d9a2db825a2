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
constexpr const char* kOpcaoItem = "--payitem";
constexpr const char* kOpcaoServico = "--service";
constexpr const char* kOpcaoProcesso = "--process-code";
constexpr const char* kOpcaoChave = "--key";

// The events of one worker's contract, keyed by the contract.
bool EhEventoDoContrato(const std::string& evento) {
  return evento == "S-2190" || evento == "S-2200" || evento == "S-2205" || evento == "S-2206" || evento == "S-2300";
}

// Which events each key option takes.
struct TnOpcaoEvento {
  const char* opcao;
  bool (*aceita)(const std::string& evento);
};
const TnOpcaoEvento kOpcoesDosEventos[] = {
    {kOpcaoEstab, [](const std::string& e) { return e == "S-1005"; }},
    {kOpcaoContrato, EhEventoDoContrato},
    {kOpcaoData, [](const std::string& e) { return e == "S-2206"; }},
    {kOpcaoItem, [](const std::string& e) { return e == "S-1010"; }},
    {kOpcaoServico, [](const std::string& e) { return e == "S-1010"; }},
    {kOpcaoProcesso, [](const std::string& e) { return e == "S-1070" || e == "R-1070"; }},
};

std::string EventosComEscritor() {
  std::string lista;
  for (const std::string& e : TnRegistroEscritoresEvento::Instancia().Eventos()) lista += (lista.empty() ? "" : ", ") + e;
  return lista;
}

// An option the event does not take is refused naming both.
void RecusarOpcoesAlheias(const TnArgumentos& argumentos, const std::string& evento) {
  for (const TnOpcaoEvento& o : kOpcoesDosEventos)
    if (argumentos.Tem(o.opcao) && !o.aceita(evento))
      throw EArgumentoInvalido(std::string("A opção ") + o.opcao + " não se aplica ao evento " + evento);
}

// --key KEY=VALUE, any column of the event's key table.
void AdicionarChavesLivres(const TnArgumentos& argumentos, TnPedidoXMLEvento& pedido) {
  for (const std::string& par : argumentos.Valores(kOpcaoChave)) {
    const std::size_t igual = par.find('=');
    if (igual == std::string::npos || igual == 0)
      throw EArgumentoInvalido("Informe a chave como --key KEY=VALUE: " + par);
    pedido.chave.push_back({par.substr(0, igual), TnValor(par.substr(igual + 1))});
  }
}

// S-1010: a pay item or a service, of the national rubric table unless --key names another.
void AdicionarChaveRubrica(const TnArgumentos& argumentos, TnPedidoXMLEvento& pedido) {
  if (argumentos.Tem(kOpcaoServico)) {
    const int servico = argumentos.InteiroPositivo(kOpcaoServico, "Informe o serviço com --service", "Serviço inválido");
    pedido.chave.push_back({"CODIGOEVENTO", 0});
    pedido.chave.push_back({"CODIGOSERVICO", servico});
  } else {
    const int item = argumentos.InteiroPositivo(kOpcaoItem, "Informe o evento da folha com --payitem ou o serviço com --service",
                                                "Evento da folha inválido");
    pedido.chave.push_back({"CODIGOEVENTO", item});
    pedido.chave.push_back({"CODIGOSERVICO", 0});
  }
}

TnPedidoXMLEvento Pedido(const TnArgumentos& argumentos) {
  TnPedidoXMLEvento pedido;
  pedido.codigoEmpresa =
      argumentos.InteiroPositivo(kOpcaoEmpresa, "Informe a empresa com --company", kEmpresaInvalida);
  pedido.evento = argumentos.Valor(kOpcaoEvento);
  if (pedido.evento.empty()) throw EArgumentoInvalido("Informe o evento com --event (" + EventosComEscritor() + ")");
  RecusarOpcoesAlheias(argumentos, pedido.evento);
  AdicionarChavesLivres(argumentos, pedido);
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
  if (pedido.evento == "S-1010") AdicionarChaveRubrica(argumentos, pedido);
  if (pedido.evento == "S-1070" || pedido.evento == "R-1070") {
    const int processo = argumentos.InteiroPositivo(kOpcaoProcesso, "Informe o processo com --process-code",
                                                    "Processo inválido");
    pedido.chave.push_back({"CODIGOPROCESSOJUDADM", processo});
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
                 .descricao = "Evento com gerador de XML (tavirel esocial events); S-1299: o último fechamento"},
                {.nome = kOpcaoEstab, .valor = "E", .descricao = "Estabelecimento do S-1005 (1)"},
                {.nome = kOpcaoContrato, .valor = "C", .descricao = "Contrato do trabalhador (S-2190 a S-2300)"},
                {.nome = kOpcaoData, .valor = "DATA", .descricao = "Data da alteração contratual do S-2206"},
                {.nome = kOpcaoItem, .valor = "N", .descricao = "Evento da folha da rubrica do S-1010"},
                {.nome = kOpcaoServico, .valor = "S", .descricao = "Serviço de terceiros da rubrica do S-1010"},
                {.nome = kOpcaoProcesso, .valor = "P",
                 .descricao = "Processo judicial/administrativo do cadastro (CODIGOPROCESSOJUDADM) do S-1070 e R-1070"},
                {.nome = kOpcaoChave, .valor = "KEY=VALUE",
                 .descricao = "Coluna da tabela de chave do evento (S-1010 IDETABRUBREXTERIOR=E, S-1070 TIPOPROCESSO=2)",
                 .repetivel = true}},
     .executar = ComandoXml});

}  // namespace

}  // namespace bookkeeping
