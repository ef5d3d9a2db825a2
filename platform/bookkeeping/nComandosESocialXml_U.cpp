#include "nComandosESocialXml_U.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "nEscritorBase_U.h"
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
constexpr const char* kOpcaoCompetencia = "--compet";
constexpr const char* kOpcaoIndApuracao = "--ind-apuracao";
constexpr const char* kOpcaoCPF = "--cpf";
constexpr const char* kOpcaoEntidade = "--entity";
constexpr const char* kOpcaoBeneficiario = "--beneficiary";
constexpr const char* kOpcaoRescisao = "--termination";
constexpr const char* kOpcaoProcessoTrabalhista = "--process";
constexpr const char* kOpcaoSequencia = "--seq";
constexpr const char* kEventoProcessoTrabalhista = "S-2500";
constexpr const char* kEventoTributosProcessoTrabalhista = "S-2501";
bool EhEventoDoProcessoTrabalhista(const std::string& e) {
  return e == kEventoProcessoTrabalhista || e == kEventoTributosProcessoTrabalhista;
}
constexpr const char* kOpcaoExame = "--exam";
constexpr const char* kOpcaoAcidente = "--accident";
constexpr const char* kEventoCATXml = "S-2210";

// The periodic events keyed by competence; those of one worker take the
// worker by CPF (or by a contract of the person).
bool EhEventoPeriodico(const std::string& evento) {
  return evento == "S-1200" || evento == "S-1210" || evento == "S-1280" || evento == "S-1298" || evento == "S-1299";
}
bool EhEventoPeriodicoDoTrabalhador(const std::string& evento) { return evento == "S-1200" || evento == "S-1210"; }
bool TemIndicadorApuracao(const std::string& evento) { return EhEventoPeriodico(evento) && evento != "S-1210"; }

// The EFD-Reinf events keyed by competence (COMPETENCIA); of them, those of
// the series 4000 key on an establishment (1 unless --estab) and, but for
// R-4040, on a beneficiary's inscription.
bool EhEventoReinfDaCompetencia(const std::string& evento) {
  return evento == "R-2098" || evento == "R-2099" || evento == "R-4099" || evento == "R-4010" ||
         evento == "R-4020" || evento == "R-4040" || evento == "R-4080";
}
bool EhEventoReinfSerie4000(const std::string& evento) {
  return evento == "R-4010" || evento == "R-4020" || evento == "R-4040" || evento == "R-4080";
}
bool EhEventoReinfDoBeneficiario(const std::string& evento) {
  return evento == "R-4010" || evento == "R-4020" || evento == "R-4080";
}

// The events of one worker's contract, keyed by the contract.
bool EhEventoDoContrato(const std::string& evento) {
  return evento == "S-2190" || evento == "S-2200" || evento == "S-2205" || evento == "S-2206" || evento == kEventoCATXml ||
         evento == "S-2220" ||
         evento == "S-2221" || evento == "S-2230" ||
         evento == "S-2231" || evento == "S-2298" || evento == "S-2299" || evento == "S-2300" || evento == "S-2306" ||
         evento == "S-2399";
}
// The medical-examination events, keyed by the examination and its date.
bool EhEventoDoExame(const std::string& evento) { return evento == "S-2220" || evento == "S-2221"; }
// The work-accident communication, keyed by the CAT's date, the accident's
// order and the sequence.
bool EhEventoDoAcidente(const std::string& evento) { return evento == kEventoCATXml; }
// The contract's events keyed by a date: the alteration's (DATAINICIAL),
// the leave's start (DATAAFAST, with SEQ), the examination's (DATAEXAME) or
// the CAT's (DATACAT).
bool EhEventoDaData(const std::string& evento) {
  return evento == "S-2206" || evento == "S-2306" || evento == "S-2230" || evento == "S-2231" || EhEventoDoExame(evento) ||
         EhEventoDoAcidente(evento);
}
bool EhEventoDoAfastamento(const std::string& evento) { return evento == "S-2230" || evento == "S-2231"; }
// The termination events, keyed by the termination's COMPLEMENTAR.
bool EhEventoDaRescisao(const std::string& evento) { return evento == "S-2299" || evento == "S-2399"; }

// Which events each key option takes.
struct TnOpcaoEvento {
  const char* opcao;
  bool (*aceita)(const std::string& evento);
};
const TnOpcaoEvento kOpcoesDosEventos[] = {
    {kOpcaoEstab, [](const std::string& e) { return e == "S-1005" || EhEventoReinfSerie4000(e); }},
    {kOpcaoContrato, [](const std::string& e) { return EhEventoDoContrato(e) || EhEventoPeriodicoDoTrabalhador(e); }},
    {kOpcaoCompetencia, [](const std::string& e) { return EhEventoPeriodico(e) || EhEventoReinfDaCompetencia(e); }},
    {kOpcaoEntidade, [](const std::string& e) { return e == "R-1050"; }},
    {kOpcaoBeneficiario, EhEventoReinfDoBeneficiario},
    {kOpcaoIndApuracao, TemIndicadorApuracao},
    {kOpcaoCPF, [](const std::string& e) { return EhEventoPeriodicoDoTrabalhador(e) || e == kEventoProcessoTrabalhista; }},
    {kOpcaoProcessoTrabalhista, EhEventoDoProcessoTrabalhista},
    {kOpcaoSequencia, [](const std::string& e) { return EhEventoDoProcessoTrabalhista(e) || EhEventoDoAcidente(e); }},
    {kOpcaoAcidente, EhEventoDoAcidente},
    {kOpcaoData, [](const std::string& e) { return EhEventoDaData(e) || e == kEventoTributosProcessoTrabalhista; }},
    {kOpcaoRescisao, EhEventoDaRescisao},
    {kOpcaoExame, EhEventoDoExame},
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

// The CPF (digits) of the person of a company's contract; refused when the
// contract is not the company's.
std::string CPFDoContrato(TnDMConexao& conexao, int empresa, int contrato) {
  auto ds = conexao.Abrir(
      "SELECT P.CPFFUNC FROM FUNCCONTRATO C JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
      "WHERE C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :F",
      {{"E", empresa}, {"F", contrato}});
  if (ds->IsEmpty())
    throw EArgumentoInvalido("A empresa " + std::to_string(empresa) + " não tem o contrato " + std::to_string(contrato));
  return SoDigitos(ds->FieldByName("CPFFUNC").ComoString());
}

// --compet MM/AAAA (S-1299 without it: the latest closing), --ind-apuracao
// (1 monthly, the default; 2 annual) and, for the worker's events, --cpf or
// --contract.
void AdicionarChavePeriodica(const TnArgumentos& argumentos, TnDMConexao& conexao, TnPedidoXMLEvento& pedido) {
  const std::string& evento = pedido.evento;
  if (evento == "S-1299" && !argumentos.Tem(kOpcaoCompetencia)) return;
  const std::optional<TnData> compet = TnData::LerMesAno(argumentos.Valor(kOpcaoCompetencia));
  if (!compet) throw EArgumentoInvalido("Informe a competência com --compet (mm/aaaa)");
  pedido.chave.push_back({"COMPET", TnValor(compet->InicioDoMes())});
  if (TemIndicadorApuracao(evento)) {
    const int indicador = argumentos.InteiroPositivo(kOpcaoIndApuracao, "Informe o indicativo com --ind-apuracao",
                                                     "Indicativo de apuração inválido (1 mensal, 2 anual)", "1");
    if (indicador != 1 && indicador != 2)
      throw EArgumentoInvalido("Indicativo de apuração inválido (1 mensal, 2 anual): " + std::to_string(indicador));
    pedido.chave.push_back({"INDAPURACAO", indicador});
  }
  if (!EhEventoPeriodicoDoTrabalhador(evento)) return;
  std::string cpf;
  if (argumentos.Tem(kOpcaoCPF)) {
    cpf = SoDigitos(argumentos.Valor(kOpcaoCPF));
  } else if (argumentos.Tem(kOpcaoContrato)) {
    const int contrato = argumentos.InteiroPositivo(kOpcaoContrato, "Informe o contrato com --contract", "Contrato inválido");
    cpf = CPFDoContrato(conexao, pedido.codigoEmpresa, contrato);
  } else {
    throw EArgumentoInvalido("Informe o trabalhador com --cpf ou --contract");
  }
  if (cpf.size() != 11) throw EArgumentoInvalido("CPF inválido: " + argumentos.Valor(kOpcaoCPF));
  pedido.chave.push_back({"CPFFUNC", cpf});
}

// The key has the field already (given with --key).
bool TemChave(const TnPedidoXMLEvento& pedido, const char* campo) {
  for (const TnCampoOperacao& c : pedido.chave)
    if (c.nome == campo) return true;
  return false;
}

// The EFD-Reinf keys: --compet MM/AAAA (COMPETENCIA), the establishment of
// the series 4000 (--estab, 1), the beneficiary (--beneficiary: the CPF or
// CNPJ; R-4080 the paying source's CNPJ), R-4099's indicator (--key
// INDICATIVOEVENTO=1 reopens; 0 closes) and R-1050's entity (--entity CNPJ).
void AdicionarChaveReinf(const TnArgumentos& argumentos, TnPedidoXMLEvento& pedido) {
  const std::string& evento = pedido.evento;
  if (evento == "R-1050") {
    const std::string cnpj = SoDigitos(argumentos.Valor(kOpcaoEntidade));
    if (cnpj.size() != 14) throw EArgumentoInvalido("Informe o CNPJ da entidade ligada com --entity");
    pedido.chave.push_back({"INSCRFEDERAL", cnpj});
    return;
  }
  if (!EhEventoReinfDaCompetencia(evento)) return;
  const std::optional<TnData> compet = TnData::LerMesAno(argumentos.Valor(kOpcaoCompetencia));
  if (!compet) throw EArgumentoInvalido("Informe a competência com --compet (mm/aaaa)");
  pedido.chave.push_back({"COMPETENCIA", TnValor(compet->InicioDoMes())});
  if (evento == "R-4099" && !TemChave(pedido, "INDICATIVOEVENTO")) pedido.chave.push_back({"INDICATIVOEVENTO", 0});
  if (!EhEventoReinfSerie4000(evento)) return;
  const int estab = argumentos.InteiroPositivo(kOpcaoEstab, "Informe o estabelecimento com --estab",
                                               "Estabelecimento inválido", "1");
  pedido.chave.push_back({"CODIGOESTAB", estab});
  if (!EhEventoReinfDoBeneficiario(evento)) return;
  if (argumentos.Valor(kOpcaoBeneficiario).empty())
    throw EArgumentoInvalido("Informe o beneficiário (CPF ou CNPJ; R-4080: o CNPJ da fonte pagadora) com --beneficiary");
  pedido.chave.push_back({"INSCRFEDERAL", std::string(argumentos.Valor(kOpcaoBeneficiario))});
}

// S-2299 and S-2399: --termination N (the termination's COMPLEMENTAR), else
// the contract's latest termination (1 when it has none: nothing to send).
void AdicionarChaveRescisao(const TnArgumentos& argumentos, TnDMConexao& conexao, TnPedidoXMLEvento& pedido) {
  if (TemChave(pedido, "COMPLEMENTAR")) return;
  if (argumentos.Tem(kOpcaoRescisao)) {
    const int complementar = argumentos.InteiroPositivo(kOpcaoRescisao, "Informe a rescisão com --termination",
                                                        "Rescisão inválida (COMPLEMENTAR 1, 2, ...)");
    pedido.chave.push_back({"COMPLEMENTAR", complementar});
    return;
  }
  int contrato = 0;
  for (const TnCampoOperacao& c : pedido.chave)
    if (c.nome == "CODIGOFUNCCONTR") contrato = c.valor.ComoInteger();
  const TnValor ultima = conexao
                             .Abrir("SELECT MAX(COMPLEMENTAR) FROM RESCISAO WHERE CODIGOEMPRESA = :E AND "
                                    "CODIGOFUNCCONTR = :F",
                                    {{"E", pedido.codigoEmpresa}, {"F", contrato}})
                             ->Fields(0)
                             .Valor();
  pedido.chave.push_back({"COMPLEMENTAR", ultima.EhNulo() ? 1 : ultima.ComoInteger()});
}

// S-2500: --process (the lawsuit's number, digits), --cpf (the worker's,
// with or without its mask) and --seq (the worker's sequence, 1 by default).
void AdicionarChaveProcessoTrabalhista(const TnArgumentos& argumentos, TnPedidoXMLEvento& pedido) {
  const std::string numero = SoDigitos(argumentos.Valor(kOpcaoProcessoTrabalhista));
  if (numero.empty()) throw EArgumentoInvalido("Informe o número do processo trabalhista com --process");
  const std::string cpf = SoDigitos(argumentos.Valor(kOpcaoCPF));
  if (cpf.size() != 11) throw EArgumentoInvalido("Informe o CPF do trabalhador com --cpf");
  const int sequencia = argumentos.InteiroPositivo(kOpcaoSequencia, "Informe a sequência com --seq",
                                                   "Sequência do processo inválida", "1");
  pedido.chave.push_back({"NRPROCTRAB", numero});
  pedido.chave.push_back({"CPFTRAB", cpf});
  pedido.chave.push_back({"IDESEQTRAB", sequencia});
}

// S-2501: --process (the lawsuit's number, digits), --seq (1 by default)
// and --date (the payment's month, dd/mm/aaaa or mm/aaaa).
void AdicionarChaveTributosProcessoTrabalhista(const TnArgumentos& argumentos, TnPedidoXMLEvento& pedido) {
  const std::string numero = SoDigitos(argumentos.Valor(kOpcaoProcessoTrabalhista));
  if (numero.empty()) throw EArgumentoInvalido("Informe o número do processo trabalhista com --process");
  const int sequencia = argumentos.InteiroPositivo(kOpcaoSequencia, "Informe a sequência com --seq",
                                                   "Sequência do processo inválida", "1");
  const std::string texto = argumentos.Valor(kOpcaoData);
  std::optional<TnData> data = TnData::LerBR(texto);
  if (!data) data = TnData::LerBR("01/" + texto);
  if (!data) throw EArgumentoInvalido("Informe a competência do pagamento com --date (dd/mm/aaaa)");
  pedido.chave.push_back({"NRPROCTRAB", numero});
  pedido.chave.push_back({"IDESEQTRAB", sequencia});
  pedido.chave.push_back({"DATAPGTO", TnValor(data->InicioDoMes())});
}

// S-2210: --accident N (the accident's order on the CAT's date, 1) and
// --seq S (the CAT's sequence, 1).
void AdicionarChaveAcidente(const TnArgumentos& argumentos, TnPedidoXMLEvento& pedido) {
  const int acidente = argumentos.InteiroPositivo(kOpcaoAcidente, "Informe a ordem do acidente com --accident",
                                                  "Ordem do acidente inválida", "1");
  const int sequencia = argumentos.InteiroPositivo(kOpcaoSequencia, "Informe a sequência da CAT com --seq",
                                                   "Sequência da CAT inválida", "1");
  pedido.chave.push_back({"NUMEROACIDENTE", acidente});
  pedido.chave.push_back({"SEQ", sequencia});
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
  if (EhEventoDaData(pedido.evento)) {
    const bool afastamento = EhEventoDoAfastamento(pedido.evento);
    const bool exame = EhEventoDoExame(pedido.evento);
    const bool acidente = EhEventoDoAcidente(pedido.evento);
    if (acidente) AdicionarChaveAcidente(argumentos, pedido);
    if (exame) {
      const int codigo = argumentos.InteiroPositivo(kOpcaoExame, "Informe o exame médico com --exam", "Exame inválido");
      pedido.chave.push_back({"CODIGOEXAMEMED", codigo});
    }
    const std::string data = argumentos.Valor(kOpcaoData);
    const std::optional<TnData> lida = TnData::LerBR(data);
    if (!lida)
      throw EArgumentoInvalido(afastamento ? "Informe o início do afastamento com --date (dd/mm/aaaa)"
                               : exame     ? "Informe a data do exame com --date (dd/mm/aaaa)"
                               : acidente  ? "Informe a data da CAT com --date (dd/mm/aaaa)"
                                           : "Informe a data da alteração com --date (dd/mm/aaaa)");
    pedido.chave.push_back(
        {afastamento ? "DATAAFAST" : exame ? "DATAEXAME" : acidente ? "DATACAT" : "DATAINICIAL", TnValor(*lida)});
    // A second leave of the same day is --key SEQ=2.
    if (afastamento && !TemChave(pedido, "SEQ")) pedido.chave.push_back({"SEQ", 1});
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
  if (pedido.evento == kEventoProcessoTrabalhista) AdicionarChaveProcessoTrabalhista(argumentos, pedido);
  if (pedido.evento == kEventoTributosProcessoTrabalhista) AdicionarChaveTributosProcessoTrabalhista(argumentos, pedido);
  AdicionarChaveReinf(argumentos, pedido);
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
  TnPedidoXMLEvento pedido = Pedido(argumentos);
  TnDMConexao& conexao = AbrirBancoExistente(argumentos, execucao.contexto);
  if (EhEventoPeriodico(pedido.evento)) AdicionarChavePeriodica(argumentos, conexao, pedido);
  if (EhEventoDaRescisao(pedido.evento)) AdicionarChaveRescisao(argumentos, conexao, pedido);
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
                {.nome = kOpcaoEstab, .valor = "E",
                 .descricao = "Estabelecimento do S-1005 e do R-4010, R-4020, R-4040 e R-4080 (1)"},
                {.nome = kOpcaoContrato, .valor = "C",
                 .descricao = "Contrato do trabalhador (S-2190, S-2200, S-2205, S-2206, S-2210, S-2220, S-2221, S-2230, S-2231, S-2298, S-2299, "
                              "S-2300, S-2306 e S-2399; S-1200 e S-1210: o CPF da pessoa do contrato)"},
                {.nome = kOpcaoCompetencia, .valor = "MM/AAAA",
                 .descricao = "Competência do S-1200, S-1210 (mês do pagamento), S-1280, S-1298, S-1299 e do R-2098, "
                              "R-2099, R-4099, R-4010, R-4020, R-4040 e R-4080"},
                {.nome = kOpcaoEntidade, .valor = "CNPJ", .descricao = "Entidade ligada (ENTIDADELIGADA) do R-1050"},
                {.nome = kOpcaoBeneficiario, .valor = "INSCR",
                 .descricao = "Beneficiário do R-4010 (CPF, ou NIF do exterior) e do R-4020 (CNPJ); fonte pagadora (CNPJ) "
                              "do R-4080"},
                {.nome = kOpcaoIndApuracao, .valor = "N",
                 .descricao = "Indicativo de apuração do S-1200, S-1280, S-1298 e S-1299: 1 mensal (padrão), 2 anual"},
                {.nome = kOpcaoCPF, .valor = "CPF", .descricao = "CPF do trabalhador do S-1200, S-1210 e S-2500"},
                {.nome = kOpcaoProcessoTrabalhista, .valor = "NUMERO",
                 .descricao = "Número do processo trabalhista (NRPROCTRAB) do S-2500 e do S-2501"},
                {.nome = kOpcaoSequencia, .valor = "N",
                 .descricao = "Sequência do trabalhador no processo (IDESEQTRAB) do S-2500 e do S-2501 (1); sequência "
                              "da CAT do S-2210 (1)"},
                {.nome = kOpcaoAcidente, .valor = "N",
                 .descricao = "Ordem do acidente na data da CAT (NUMEROACIDENTE) do S-2210 (1)"},
                {.nome = kOpcaoData, .valor = "DATA",
                 .descricao = "Data da alteração contratual do S-2206 e do S-2306; início do afastamento do S-2230 e do "
                              "S-2231 (--key SEQ=N para um segundo afastamento do dia); data do exame do S-2220 e do S-2221; "
                              "data da CAT do S-2210; competência do pagamento (DATAPGTO) do S-2501"},
                {.nome = kOpcaoExame, .valor = "E",
                 .descricao = "Exame médico (CODIGOEXAMEMED) do S-2220 e do S-2221"},
                {.nome = kOpcaoRescisao, .valor = "N",
                 .descricao = "Rescisão (COMPLEMENTAR) do S-2299 e do S-2399; sem ela, a última do contrato"},
                {.nome = kOpcaoItem, .valor = "N", .descricao = "Evento da folha da rubrica do S-1010"},
                {.nome = kOpcaoServico, .valor = "S", .descricao = "Serviço de terceiros da rubrica do S-1010"},
                {.nome = kOpcaoLotacao, .valor = "L",
                 .descricao = "Lotação tributária (CODIGOLOTACAO) do S-1020"},
                {.nome = kOpcaoProcesso, .valor = "P",
                 .descricao = "Processo judicial/administrativo do cadastro (CODIGOPROCESSOJUDADM) do S-1070 e R-1070"},
                {.nome = kOpcaoChave, .valor = "KEY=VALUE",
                 .descricao = "Coluna da tabela de chave do evento (S-1010 IDETABRUBREXTERIOR=E, S-1020 TIPOLOTACAO=04, "
                              "S-1070 TIPOPROCESSO=2, S-2230 e S-2231 SEQ=2, R-2099 ENVIADOSOUTRAAPLICACAO=R-2020, R-4099 INDICATIVOEVENTO=1)",
                 .repetivel = true},
                {.nome = kOpcaoTransacao, .valor = "T",
                 .descricao = "Transação gravada (CODIGOESOCIALTRANSACAO): seu evento, operação, chave, validade, leiaute "
                              "e recibo retificado, como a etapa de XML o gera (todos os eventos com gerador)"}},
     .executar = ComandoXml});

}  // namespace

}  // namespace bookkeeping
