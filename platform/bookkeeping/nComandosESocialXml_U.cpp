#include "nComandosESocialXml_U.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "nXMLEventoEmpresa_U.h"
#include "platform/framework/interface/nBancoComando_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/interface/nRegistroComandos_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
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
constexpr const char* kOpcaoLotacao = "--lotacao";
constexpr const char* kOpcaoProcesso = "--process-code";
constexpr const char* kOpcaoChave = "--key";
constexpr const char* kOpcaoTransacao = "--transaction";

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
    {kOpcaoLotacao, [](const std::string& e) { return e == "S-1020"; }},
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
  if (pedido.evento == "S-1020") {
    const int lotacao = argumentos.InteiroPositivo(kOpcaoLotacao, "Informe a lotação com --lotacao", "Lotação inválida");
    pedido.chave.push_back({"CODIGOLOTACAO", lotacao});
  }
  if (pedido.evento == "S-1070" || pedido.evento == "R-1070") {
    const int processo = argumentos.InteiroPositivo(kOpcaoProcesso, "Informe o processo com --process-code",
                                                    "Processo inválido");
    pedido.chave.push_back({"CODIGOPROCESSOJUDADM", processo});
  }
  return pedido;
}

// --transaction T: the transaction's own event, operation, key rows and
// layout; a key option would make another event than the XML step's.
std::int64_t TransacaoPedida(const TnArgumentos& argumentos) {
  const std::string texto = argumentos.Valor(kOpcaoTransacao);
  std::int64_t transacao = 0;
  try {
    std::size_t lidos = 0;
    transacao = std::stoll(texto, &lidos);
    if (lidos != texto.size()) transacao = 0;
  } catch (const std::exception&) {
    transacao = 0;
  }
  if (transacao <= 0) throw EArgumentoInvalido("Transação inválida: " + texto);
  for (const TnOpcaoEvento& o : kOpcoesDosEventos)
    if (argumentos.Tem(o.opcao))
      throw EArgumentoInvalido(std::string("A opção ") + o.opcao +
                               " não se aplica com --transaction: a chave é a da transação");
  if (argumentos.Tem(kOpcaoChave))
    throw EArgumentoInvalido("A opção --key não se aplica com --transaction: a chave é a da transação");
  return transacao;
}

int ComandoXml(TnExecucao& execucao) {
  const TnArgumentos& argumentos = execucao.argumentos;
  if (argumentos.Tem(kOpcaoTransacao)) {
    const int empresa = argumentos.InteiroPositivo(kOpcaoEmpresa, "Informe a empresa com --company", kEmpresaInvalida);
    const std::int64_t transacao = TransacaoPedida(argumentos);
    TnDMConexao& conexao = AbrirBancoExistente(argumentos, execucao.contexto);
    const TnPedidoXMLEvento pedido = PedidoDaTransacao(conexao, empresa, transacao, argumentos.Valor(kOpcaoEvento));
    execucao.saida << GerarXMLEventoAssinado(execucao.contexto, pedido) << '\n';
    return 0;
  }
  const TnPedidoXMLEvento pedido = Pedido(argumentos);
  AbrirBancoExistente(argumentos, execucao.contexto);
  execucao.saida << GerarXMLEventoAssinado(execucao.contexto, pedido) << '\n';
  return 0;
}

const TnRegistroComando kXml(
    {.caminho = {"esocial", "xml"},
     .resumo = "Mostra o XML assinado e validado de um evento da empresa (nada é gravado)",
     .opcoesComuns = {kOpcaoBanco, kOpcaoEmpresa},
     .opcoes = {{.nome = kOpcaoEvento, .valor = "EVENTO",
                 .descricao = "Evento com gerador de XML (tavirel esocial events); S-1299: o último fechamento; "
                              "com --transaction, se dado, deve ser o da transação"},
                {.nome = kOpcaoEstab, .valor = "E", .descricao = "Estabelecimento do S-1005 (1)"},
                {.nome = kOpcaoContrato, .valor = "C", .descricao = "Contrato do trabalhador (S-2190 a S-2300)"},
                {.nome = kOpcaoData, .valor = "DATA", .descricao = "Data da alteração contratual do S-2206"},
                {.nome = kOpcaoItem, .valor = "N", .descricao = "Evento da folha da rubrica do S-1010"},
                {.nome = kOpcaoServico, .valor = "S", .descricao = "Serviço de terceiros da rubrica do S-1010"},
                {.nome = kOpcaoLotacao, .valor = "L",
                 .descricao = "Lotação tributária (CODIGOLOTACAO) do S-1020"},
                {.nome = kOpcaoProcesso, .valor = "P",
                 .descricao = "Processo judicial/administrativo do cadastro (CODIGOPROCESSOJUDADM) do S-1070 e R-1070"},
                {.nome = kOpcaoChave, .valor = "KEY=VALUE",
                 .descricao = "Coluna da tabela de chave do evento (S-1010 IDETABRUBREXTERIOR=E, S-1020 TIPOLOTACAO=04, S-1070 TIPOPROCESSO=2)",
                 .repetivel = true},
                {.nome = kOpcaoTransacao, .valor = "T",
                 .descricao = "Transação gravada (CODIGOESOCIALTRANSACAO): seu evento, operação, chave, validade, leiaute "
                              "e recibo retificado, como a etapa de XML o gera (todos os eventos com gerador)"}},
     .executar = ComandoXml});

}  // namespace

}  // namespace bookkeeping
