#include "nESocialTransacao_U.h"

#include <algorithm>
#include <stdexcept>

#include "nESocialEventoS2206_U.h"
#include "nEmTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/dictionary/nEsquema_U.h"
#include "nESocialCfg_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

constexpr std::string_view kGerador = "GEN_CODIGOESOCIALTRANSACAO";
constexpr std::string_view kTabelaDadosGenerica = "ESOCIALDADOS";
constexpr std::size_t kTamanhoOrigem = 200;

void AdicionarOpcional(TnParametros& p, std::string_view nome, bool tem, TnValor valor, TnTipoCampo tipo) {
  if (tem)
    p.Adicionar(nome, std::move(valor));
  else
    p.Nulo(nome, tipo);
}

const TnTabelaDef* TabelaDeclarada(std::string_view nome) {
  if (nome.empty()) return nullptr;
  return TnDicionario::Instancia()->Tabela(nome);
}

// The key table that holds the event's key rows: its own when declared.
std::string TabelaDadosDoEvento(std::string_view evento) {
  const TnEventoCatalogo* e = PegarEventoCatalogo(evento);
  if (e && TabelaDeclarada(e->tabelaDados)) return std::string(e->tabelaDados);
  return std::string(kTabelaDadosGenerica);
}

bool EhColunaComum(std::string_view coluna) {
  return IguaisSemCaixa(coluna, "CODIGOEMPRESA") || IguaisSemCaixa(coluna, "CODIGOESOCIALTRANSACAO");
}

// The business key the generic rows hold: the catalogue's key fields the
// data has, else every field given.
std::vector<TnCampoOperacao> ChaveGenerica(std::string_view evento, const std::vector<TnCampoOperacao>& dados) {
  std::vector<TnCampoOperacao> chave;
  if (const TnEventoCatalogo* e = PegarEventoCatalogo(evento))
    for (const auto campo : e->camposChave)
      if (const TnValor* v = ValorCampoOperacao(dados, campo)) chave.push_back({std::string(campo), *v});
  if (chave.empty())
    for (const auto& d : dados)
      if (!EhColunaComum(d.nome)) chave.push_back(d);
  return chave;
}

int EmpresaDosCampos(const std::vector<TnCampoOperacao>& campos) {
  const TnValor* v = ValorCampoOperacao(campos, "CODIGOEMPRESA");
  return v && !v->EhNulo() ? v->ComoInteger() : 0;
}

std::vector<TnCampoOperacao> CamposDaLinhaESocialTransacao(const TnClientDataSet& ds) {
  std::vector<TnCampoOperacao> campos;
  if (!ds.Active() || ds.IsEmpty()) return campos;
  for (int i = 0; i < ds.FieldCount(); ++i) campos.push_back({ds.Fields(i).Nome(), ds.Fields(i).Valor()});
  return campos;
}

std::string EventoDoPedido(const TnESocial& esocial, const TnPedidoOperacao& pedido) {
  if (!pedido.evento.empty()) return pedido.evento;
  // The test-base reset goes with the employer's event.
  if (pedido.operacao == kOperacaoZerarBaseTestes) return "S-1000";
  std::string evento = esocial.EventoDaTabela(pedido.tabela, pedido.operacao);
  if (evento.empty())
    throw EDatabaseError("Empresa " + std::to_string(pedido.codigoEmpresa) + ": a tabela " + pedido.tabela +
                         " não corresponde a nenhum evento do eSocial ou da EFD-Reinf.");
  return evento;
}

TnEscrituracao EscrituracaoDoEvento(std::string_view evento) {
  if (const TnEventoCatalogo* e = PegarEventoCatalogo(evento)) return e->escrituracao;
  return evento.starts_with("R-") ? TnEscrituracao::EFDReinf : TnEscrituracao::eSocial;
}

std::string Cortar(std::string texto, std::size_t tamanho) {
  if (texto.size() > tamanho) texto.resize(tamanho);
  return texto;
}

}  // namespace

bool PodeReagendar(int status) {
  switch (status) {
    case kStatusSobDemanda:
    case kStatusRejeitada:
    case kStatusPendenteCadastros:
    case kStatusRejeitadaDuplicidade:
    case kStatusRejeitadaIntervencao:
    case kStatusFalhaComunicacao:
    case kStatusExcluidaNaoProcessada:
    case kStatusErroServidor:
    case kStatusRejeitadaConsulta:
    case kStatusValidada:
    case kStatusEnviada:
      return true;
    default:
      return false;
  }
}

std::string_view FlagCargaInicial(int operacao, std::string_view evento) {
  if (operacao != kOperacaoIniciais) return {};
  if (evento == "S-1000") return "GEROUINICIAIS";
  if (evento == "R-1000") return "GEROUINICIAISREINF";
  return {};
}

// ---- TnESocialTransacao

TnESocialTransacao::TnESocialTransacao(TnDMConexao& conexao, int codigoEmpresa)
    : conexao_(conexao), empresa_(codigoEmpresa), codigo_(PegarProximaSequence(conexao, kGerador)) {}

void TnESocialTransacao::AdicionarDado(std::string nome, TnValor valor) {
  for (auto& d : dados_)
    if (IguaisSemCaixa(d.nome, nome)) {
      d.valor = std::move(valor);
      return;
    }
  dados_.push_back({std::move(nome), std::move(valor)});
}

void TnESocialTransacao::Gravar() {
  constexpr std::string_view kInsert =
      "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, DATAHORALCTO, "
      "CODIGOUSUARIO, OPERACAO, EVENTO, EVENTOLOTE, IDEVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, "
      "VERSAOLEIAUTEESOCIAL, ORIGEMTRANSACAO, DESCRICAO, ORIGEMDADO, DATAINICIALENVIO, DATAINICIOVALIDADE, "
      "RECIBO, CODIGOESOCIALTRANSACAORETIF, CODIGOESOCIALTRANSACAOPRECED, IMPORTACAOSST, NOMEARQIMPORTACAO) "
      "VALUES (:CODIGOEMPRESA, :CODIGOESOCIALTRANSACAO, :ESCRITURACAO, :DATA, :DATAHORALCTO, :CODIGOUSUARIO, "
      ":OPERACAO, :EVENTO, :EVENTOLOTE, :IDEVENTO, :TIPOENVIO, :STATUS, :TIPOAMBIENTE, :VERSAOLEIAUTEESOCIAL, "
      ":ORIGEMTRANSACAO, :DESCRICAO, :ORIGEMDADO, :DATAINICIALENVIO, :DATAINICIOVALIDADE, :RECIBO, "
      ":CODIGOESOCIALTRANSACAORETIF, :CODIGOESOCIALTRANSACAOPRECED, :IMPORTACAOSST, :NOMEARQIMPORTACAO)";
  using T = TnTipoCampo;
  TnParametros p;
  p.Adicionar("CODIGOEMPRESA", empresa_)
      .Adicionar("CODIGOESOCIALTRANSACAO", codigo_)
      .Adicionar("ESCRITURACAO", escrituracao)
      .Adicionar("DATA", data)
      .Adicionar("DATAHORALCTO", dataHoraLcto)
      .Adicionar("CODIGOUSUARIO", codigoUsuario)
      .Adicionar("OPERACAO", operacao)
      .Adicionar("EVENTO", evento)
      .Adicionar("TIPOENVIO", tipoEnvio)
      .Adicionar("STATUS", status)
      .Adicionar("TIPOAMBIENTE", tipoAmbiente)
      .Adicionar("ORIGEMTRANSACAO", Cortar(origemTransacao, kTamanhoOrigem))
      .Adicionar("ORIGEMDADO", origemDado)
      .Adicionar("IMPORTACAOSST", importacaoSST ? "S" : "N");
  AdicionarOpcional(p, "EVENTOLOTE", !eventoLote.empty(), eventoLote, T::String);
  AdicionarOpcional(p, "IDEVENTO", !idEvento.empty(), idEvento, T::String);
  AdicionarOpcional(p, "VERSAOLEIAUTEESOCIAL", versaoLeiauteESocial.has_value(), versaoLeiauteESocial.value_or(0),
                    T::SmallInt);
  AdicionarOpcional(p, "DESCRICAO", !descricao.empty(), descricao, T::Memo);
  AdicionarOpcional(p, "DATAINICIALENVIO", dataInicialEnvio.has_value(),
                    dataInicialEnvio ? TnValor(*dataInicialEnvio) : TnValor(), T::TimeStamp);
  AdicionarOpcional(p, "DATAINICIOVALIDADE", dataInicioValidade.has_value(),
                    dataInicioValidade ? TnValor(*dataInicioValidade) : TnValor(), T::Date);
  AdicionarOpcional(p, "RECIBO", !recibo.empty(), recibo, T::String);
  AdicionarOpcional(p, "CODIGOESOCIALTRANSACAORETIF", codigoTransacaoRetif != 0, codigoTransacaoRetif, T::LargeInt);
  AdicionarOpcional(p, "CODIGOESOCIALTRANSACAOPRECED", codigoTransacaoPreced != 0, codigoTransacaoPreced,
                    T::LargeInt);
  AdicionarOpcional(p, "NOMEARQIMPORTACAO", !nomeArqImportacao.empty(), nomeArqImportacao, T::String);
  const std::string_view flagIniciais = FlagCargaInicial(operacao, evento);
  EmTransacao(conexao_, [&] {
    ExecutarSQLDireto(conexao_, kInsert, p);
    GravarDados();
    if (!flagIniciais.empty())
      ExecutarSQLDireto(conexao_, "UPDATE ESOCIALCFG SET " + std::string(flagIniciais) +
                                      " = '1' WHERE CODIGOEMPRESA = :CODIGOEMPRESA",
                        {{"CODIGOEMPRESA", empresa_}});
  });
  // The company's configuration is read again with its flag.
  if (!flagIniciais.empty())
    if (TnContextoHost* contexto = TnContextoHost::AtualOuNulo(); contexto && contexto->TemConexao())
      eSocialRuv(*contexto).AtualizarEmpresas(kAmbienteTodos, empresa_, empresa_);
}

void TnESocialTransacao::GravarDados() {
  if (dados_.empty()) return;
  const std::string tabela = TabelaDadosDoEvento(evento);
  if (IguaisSemCaixa(tabela, kTabelaDadosGenerica))
    GravarDadosGenericos();
  else
    GravarDadosTabelaEvento(tabela);
}

// One row of the event's key table with every column the data gives; a key
// column the data lacks is an error naming it, unless the table declares its
// default (the other company or service an event may not name: 0).
void TnESocialTransacao::GravarDadosTabelaEvento(const std::string& tabela) {
  const TnTabelaDef& def = *TabelaDeclarada(tabela);
  std::string colunas = "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO", valores = ":CODIGOEMPRESA, :CODIGOESOCIALTRANSACAO";
  TnParametros p;
  p.Adicionar("CODIGOEMPRESA", empresa_).Adicionar("CODIGOESOCIALTRANSACAO", codigo_);
  for (const TnColunaDef& c : def.colunas) {
    if (EhColunaComum(c.nome)) continue;
    const TnValor* v = ValorCampoOperacao(dados_, c.nome);
    if (!v || v->EhNulo()) {
      if (c.padrao.empty() && (def.EhChave(c.nome) || c.obrigatorio))
        throw EDatabaseError("Empresa " + std::to_string(empresa_) + ", evento " + evento + ": o campo " + c.nome +
                             " da chave do evento não foi informado.");
      continue;
    }
    colunas += ", " + c.nome;
    valores += ", :" + c.nome;
    p.Adicionar(c.nome, v->Converter(c.tipo));
  }
  ExecutarSQLDireto(conexao_, "INSERT INTO " + tabela + " (" + colunas + ") VALUES (" + valores + ")", p);
}

void TnESocialTransacao::GravarDadosGenericos() {
  constexpr std::string_view kInsert =
      "INSERT INTO ESOCIALDADOS (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, TABELA, CAMPO, VALOR) "
      "VALUES (:CODIGOEMPRESA, :CODIGOESOCIALTRANSACAO, :TABELA, :CAMPO, :VALOR)";
  const std::string tabela = EmMaiusculas(tabelaOrigem.empty() ? evento : tabelaOrigem);
  for (const auto& d : ChaveGenerica(evento, dados_)) {
    TnParametros p;
    p.Adicionar("CODIGOEMPRESA", empresa_)
        .Adicionar("CODIGOESOCIALTRANSACAO", codigo_)
        .Adicionar("TABELA", tabela)
        .Adicionar("CAMPO", EmMaiusculas(d.nome));
    AdicionarOpcional(p, "VALOR", !d.valor.EhNulo(), d.valor.ComoString(), TnTipoCampo::String);
    ExecutarSQLDireto(conexao_, kInsert, p);
  }
}

// ---- Recording operations

std::int64_t TransacaoPrecedente(TnDMConexao& conexao, int codigoEmpresa, std::string_view evento,
                                 const std::vector<TnCampoOperacao>& campos) {
  const TnEventoCatalogo* atual = PegarEventoCatalogo(evento);
  if (!atual) return 0;
  std::int64_t precedente = 0;
  for (std::string_view codigo : atual->predecessores) {
    const TnEventoCatalogo* anterior = PegarEventoCatalogo(codigo);
    // Only a predecessor with a key table of its own names one record.
    if (!anterior || anterior->camposChave.empty()) continue;
    const TnTabelaDef* tabela = TabelaDeclarada(anterior->tabelaDados);
    if (!tabela) continue;
    TnParametros p{{"CODIGOEMPRESA", codigoEmpresa},
                   {"EVENTO", std::string(codigo)},
                   {"AGENDADA", kStatusAgendada},
                   {"SOBDEMANDA", kStatusSobDemanda}};
    std::string sql = "SELECT MAX(T.CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO T JOIN " +
                      std::string(anterior->tabelaDados) +
                      " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO "
                      "WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA AND T.EVENTO = :EVENTO AND T.STATUS IN (:AGENDADA, "
                      ":SOBDEMANDA)";
    bool chaveCompleta = true;
    for (std::string_view campo : anterior->camposChave) {
      const TnValor* v = ValorCampoOperacao(campos, campo);
      const TnColunaDef* coluna = tabela->Coluna(campo);
      if (!v || v->EhNulo() || !coluna) {
        chaveCompleta = false;
        break;
      }
      sql += " AND D." + std::string(campo) + " = :K_" + std::string(campo);
      p.Adicionar("K_" + std::string(campo), v->Converter(coluna->tipo));
    }
    if (!chaveCompleta) continue;
    const TnValor achado = conexao.Abrir(sql, p)->Fields(0).Valor();
    if (!achado.EhNulo()) precedente = std::max<std::int64_t>(precedente, achado.ComoInt64());
  }
  return precedente;
}

std::int64_t GravarOperacao(TnESocial& esocial, const TnPedidoOperacao& pedido) {
  const int empresa = pedido.codigoEmpresa != 0 ? pedido.codigoEmpresa : EmpresaDosCampos(pedido.campos);
  std::string evento = EventoDoPedido(esocial, pedido);
  // A contract without employment bond is altered by the S-2306.
  if (evento == kEventoAlteracaoContratual) {
    const TnValor* contrato = ValorCampoOperacao(pedido.campos, "CODIGOFUNCCONTR");
    evento = EventoAlteracaoDoContrato(esocial.Conexao(), empresa, contrato ? *contrato : TnValor());
  }
  const TnCFGEmpresa& cfg = esocial.PegarCFGEmpresa(empresa);
  TnESocialTransacao t(esocial.Conexao(), empresa);
  t.escrituracao = static_cast<int>(EscrituracaoDoEvento(evento));
  t.codigoUsuario = esocial.Contexto().CodigoUsuario();
  t.operacao = pedido.operacao;
  t.evento = evento;
  t.tipoEnvio = pedido.tipoEnvio == 0 ? kTipoEnvioImediato : pedido.tipoEnvio;
  t.status = t.tipoEnvio == kTipoEnvioSobDemanda ? kStatusSobDemanda : kStatusAgendada;
  t.tipoAmbiente = cfg.tipoAmbiente;
  if (t.escrituracao != static_cast<int>(TnEscrituracao::EFDReinf))
    t.versaoLeiauteESocial = EnumToValue(cfg.versaoLeiauteESocial);
  t.origemTransacao = pedido.origem.empty() ? pedido.tabela : pedido.origem;
  t.descricao = pedido.descricao;
  t.origemDado = esocial.EhImportacaoDados() ? kOrigemImportado : kOrigemAutomatico;
  if (esocial.EhImportacaoDados() && !pedido.reciboImportado.empty()) {
    t.status = kStatusProcessado;
    t.recibo = pedido.reciboImportado;
  }
  t.dataInicialEnvio = pedido.dataInicialEnvio;
  t.dataInicioValidade = pedido.dataInicioValidade;
  t.codigoTransacaoRetif = pedido.codigoTransacaoRetif;
  t.tabelaOrigem = pedido.tabela;
  for (const auto& c : pedido.campos) t.AdicionarDado(c.nome, c.valor);
  t.codigoTransacaoPreced = TransacaoPrecedente(esocial.Conexao(), empresa, evento, pedido.campos);
  t.Gravar();
  return t.CodigoESocialTransacao();
}

std::int64_t GravarOperacao(TnESocial& esocial, int codigoEmpresa, std::string_view tabela, std::string_view evento,
                            std::string_view origem, const TnClientDataSet& dataSet, int operacao, int tipoEnvio) {
  TnPedidoOperacao pedido;
  pedido.codigoEmpresa = codigoEmpresa;
  pedido.tabela = std::string(tabela);
  pedido.evento = std::string(evento);
  pedido.operacao = operacao;
  pedido.origem = std::string(origem);
  pedido.campos = CamposDaLinhaESocialTransacao(dataSet);
  pedido.tipoEnvio = tipoEnvio;
  // An imported row carries the receipt the government gave it.
  if (const TnField* recibo = dataSet.FindField("RECIBO"); esocial.EhImportacaoDados() && recibo && !recibo->EhNulo())
    pedido.reciboImportado = recibo->Valor().ComoString();
  return GravarOperacao(esocial, pedido);
}

std::int64_t GravarOperacao(TnESocial& esocial, std::string_view tabela, const std::vector<std::string>& campos,
                            const TnValores& valores, int operacao, int tipoEnvio) {
  if (campos.size() != valores.size())
    throw std::invalid_argument("GravarOperacao " + std::string(tabela) + ": " + std::to_string(campos.size()) +
                                " campos e " + std::to_string(valores.size()) + " valores");
  TnPedidoOperacao pedido;
  pedido.tabela = std::string(tabela);
  pedido.operacao = operacao;
  pedido.tipoEnvio = tipoEnvio;
  for (std::size_t i = 0; i < campos.size(); ++i) pedido.campos.push_back({campos[i], valores[i]});
  pedido.codigoEmpresa = EmpresaDosCampos(pedido.campos);
  return GravarOperacao(esocial, pedido);
}

std::int64_t GravarOperacaoPorEmpresa(TnESocial& esocial, int codigoEmpresa, std::string_view tabela,
                                      std::string_view origem, const TnClientDataSet& dataSet, int operacao) {
  return GravarOperacao(esocial, codigoEmpresa, tabela, {}, origem, dataSet, operacao);
}

// ---- Rescheduling and restarting

bool ReagendarTransacao(TnESocial& esocial, int codigoEmpresa, std::int64_t codigo, int status,
                        std::string_view evento, std::int64_t* codigoNovo) {
  if (!PodeReagendar(status)) return false;
  TnDMConexao& conexao = esocial.Conexao();
  const TnParametros chave{{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGO", codigo}};
  return EmTransacao(conexao, [&] {
    TnParametros onde = chave;
    onde.Adicionar("STATUS", status).Adicionar("EVENTO", std::string(evento));
    const bool mudou = ExecutarSQLDireto(conexao,
                                         "UPDATE ESOCIALTRANSACAO SET STATUS = 0, CODIGOESOCIALTRANSACAOLOTE = NULL, "
                                         "PROTOCOLO = NULL, RECIBO = NULL, CODIGORESPOSTAESOCIAL = NULL, "
                                         "DATAENVIO = NULL, DATARETORNO = NULL, DATAINICIALENVIO = NULL "
                                         "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESOCIALTRANSACAO = :CODIGO "
                                         "AND STATUS = :STATUS AND EVENTO = :EVENTO",
                                         onde) > 0;
    if (!mudou) return false;
    // The events a lot carried go back with it; the stored XML is made
    // again from the registry when the transaction is next taken.
    ExecutarSQLDireto(conexao,
                      "UPDATE ESOCIALTRANSACAO SET STATUS = 0, CODIGOESOCIALTRANSACAOLOTE = NULL "
                      "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESOCIALTRANSACAOLOTE = :CODIGO",
                      chave);
    if (!EhEventoLote(evento))
      ExecutarSQLDireto(conexao,
                        "UPDATE ESOCIALXML SET XML = NULL, XMLRETORNO = NULL "
                        "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESOCIALTRANSACAO = :CODIGO",
                        chave);
    if (codigoNovo) *codigoNovo = codigo;
    return true;
  });
}

namespace {

// The key rows of a transaction as data for a new one.
void CopiarDados(TnDMConexao& conexao, int empresa, std::int64_t codigo, TnESocialTransacao& nova) {
  const TnParametros chave{{"CODIGOEMPRESA", empresa}, {"CODIGO", codigo}};
  const std::string tabela = TabelaDadosDoEvento(nova.evento);
  const std::string onde = " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESOCIALTRANSACAO = :CODIGO";
  if (IguaisSemCaixa(tabela, kTabelaDadosGenerica)) {
    auto ds = ExecutarSQL(conexao, "SELECT TABELA, CAMPO, VALOR FROM ESOCIALDADOS" + onde, chave);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      nova.tabelaOrigem = ds->Fields(0).Valor().ComoString();
      nova.AdicionarDado(ds->Fields(1).Valor().ComoString(), ds->Fields(2).Valor());
    }
    return;
  }
  auto ds = ExecutarSQL(conexao, "SELECT * FROM " + tabela + onde, chave, 1);
  if (ds->IsEmpty()) return;
  ds->First();
  for (int i = 0; i < ds->FieldCount(); ++i)
    if (!EhColunaComum(ds->Fields(i).Nome())) nova.AdicionarDado(ds->Fields(i).Nome(), ds->Fields(i).Valor());
}

}  // namespace

std::int64_t RetificarTransacao(TnESocial& esocial, int codigoEmpresa, std::int64_t codigo, std::string_view evento,
                                int versaoLeiaute) {
  TnDMConexao& conexao = esocial.Conexao();
  auto original = ExecutarSQL(conexao,
                              "SELECT STATUS, ESCRITURACAO, TIPOENVIO FROM ESOCIALTRANSACAO "
                              "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESOCIALTRANSACAO = :CODIGO "
                              "AND EVENTO = :EVENTO",
                              {{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGO", codigo}, {"EVENTO", std::string(evento)}});
  const int status = original->IsEmpty() ? -1 : original->Fields(0).Valor().ComoInteger();
  if (status != kStatusProcessado && status != kStatusProcessadoAdvertencia)
    throw EDatabaseError("Transação não está com a situação \"Processada\" ou \"Processada com Advertência\".");
  const TnCFGEmpresa& cfg = esocial.PegarCFGEmpresa(codigoEmpresa);
  TnESocialTransacao t(conexao, codigoEmpresa);
  t.evento = std::string(evento);
  t.escrituracao = original->Fields(1).Valor().ComoInteger();
  t.tipoEnvio = original->Fields(2).Valor().ComoInteger();
  t.codigoUsuario = esocial.Contexto().CodigoUsuario();
  t.operacao = kOperacaoRetificacao;
  t.tipoAmbiente = cfg.tipoAmbiente;
  if (t.escrituracao != static_cast<int>(TnEscrituracao::EFDReinf))
    t.versaoLeiauteESocial = versaoLeiaute != 0 ? versaoLeiaute : EnumToValue(cfg.versaoLeiauteESocial);
  t.codigoTransacaoRetif = codigo;
  t.origemTransacao = "Retificação da transação " + std::to_string(codigo);
  CopiarDados(conexao, codigoEmpresa, codigo, t);
  t.Gravar();
  return t.CodigoESocialTransacao();
}

void AlterarStatusEventoParaExcluido(TnESocial& esocial, int codigoEmpresa, std::int64_t codigo) {
  AlterarStatusEventoParaExcluido(esocial.Conexao(), codigoEmpresa, codigo);
}

void AlterarStatusEventoParaExcluido(TnDMConexao& conexao, int codigoEmpresa, std::int64_t codigo) {
  ExecutarSQLDireto(conexao,
                    "UPDATE ESOCIALTRANSACAO SET STATUS = 9 WHERE CODIGOEMPRESA = :CODIGOEMPRESA "
                    "AND CODIGOESOCIALTRANSACAO = :CODIGO",
                    {{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGO", codigo}});
}

bool EmpresaNaLista(std::string_view empresas, int codigoEmpresa) {
  for (const std::string& item : SepararLista(empresas, ';')) {
    const std::string t(ApararEspacos(item));
    if (t.empty()) continue;
    const auto pontos = t.find("..");
    try {
      if (pontos == std::string::npos) {
        if (std::stoi(t) == codigoEmpresa) return true;
        continue;
      }
      const std::string de = t.substr(0, pontos), ate = t.substr(pontos + 2);
      if ((de.empty() || codigoEmpresa >= std::stoi(de)) && (ate.empty() || codigoEmpresa <= std::stoi(ate)))
        return true;
    } catch (const std::logic_error&) {
      throw std::invalid_argument("Lista de empresas inválida: \"" + std::string(empresas) + "\"");
    }
  }
  return false;
}

namespace {

std::vector<int> EmpresasConfiguradas(TnDMConexao& conexao, std::string_view empresas) {
  std::vector<int> lista;
  auto ds = ExecutarSQL(conexao, "SELECT DISTINCT CODIGOEMPRESA FROM ESOCIALCFG ORDER BY CODIGOEMPRESA");
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int e = ds->Fields(0).Valor().ComoInteger();
    if (EmpresaNaLista(empresas, e)) lista.push_back(e);
  }
  return lista;
}

// The tables hanging from a transaction: its XML, returns, key rows.
std::vector<std::string> TabelasDaTransacao() {
  std::vector<std::string> tabelas;
  for (const char* t : {"ESOCIALXML", "ESOCIALTRANSACAORETORNO", "ESOCIALDADOS"})
    if (TabelaDeclarada(t)) tabelas.emplace_back(t);
  for (const auto& e : CatalogoEventos())
    if (TabelaDeclarada(e.tabelaDados)) tabelas.emplace_back(e.tabelaDados);
  return tabelas;
}

// Deletes the company's restricted-production transactions of the
// bookkeepings given, and all that hangs from them.
void ExcluirTransacoesRestritas(TnDMConexao& conexao, int empresa, std::string_view escrituracoes) {
  const std::string filtro =
      "SELECT T.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO T WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA "
      "AND T.TIPOAMBIENTE = 2 AND T.ESCRITURACAO IN (" + std::string(escrituracoes) + ")";
  const TnParametros p{{"CODIGOEMPRESA", empresa}};
  for (const std::string& t : TabelasDaTransacao())
    ExecutarSQLDireto(conexao,
                      "DELETE FROM " + t + " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESOCIALTRANSACAO IN (" +
                          filtro + ")",
                      p);
  ExecutarSQLDireto(conexao,
                    "DELETE FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND TIPOAMBIENTE = 2 "
                    "AND ESCRITURACAO IN (" + std::string(escrituracoes) + ")",
                    p);
}

}  // namespace

namespace {

// Whether the database holds the column: the tables of the other library
// (the periods, the third-party payments) are there only where it runs.
bool ColunaNoBanco(const TnCatalogoBanco& catalogo, std::string_view tabela, std::string_view coluna) {
  const auto t = catalogo.tabelas.find(std::string(tabela));
  return t != catalogo.tabelas.end() && t->second.colunas.contains(std::string(coluna));
}

// The companies with a restricted-production configuration row.
std::vector<int> EmpresasEmTeste(TnDMConexao& conexao, std::string_view empresas) {
  std::vector<int> lista;
  auto ds = ExecutarSQL(conexao,
                        "SELECT DISTINCT CODIGOEMPRESA FROM ESOCIALCFG WHERE TIPOAMBIENTE = :TIPOAMBIENTE "
                        "ORDER BY CODIGOEMPRESA",
                        {{"TIPOAMBIENTE", 2}});
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int e = ds->Fields(0).Valor().ComoInteger();
    if (EmpresaNaLista(empresas, e)) lista.push_back(e);
  }
  return lista;
}

// One statement per company when the table (and column) is there: whether it ran.
bool ExecutarSeExistir(TnDMConexao& conexao, const TnCatalogoBanco& catalogo, std::string_view tabela,
                       std::string_view coluna, const std::string& sql, int empresa) {
  if (!ColunaNoBanco(catalogo, tabela, coluna)) return false;
  ExecutarSQLDireto(conexao, sql, {{"CODIGOEMPRESA", empresa}});
  return true;
}

void ReiniciarEmpresa(TnDMConexao& conexao, const TnCatalogoBanco& catalogo, int e, bool excluirTransacoes,
                      TnReinicioESocial& feito) {
  ExecutarSQLDireto(conexao,
                    "UPDATE ESOCIALCFG SET GEROUINICIAIS = '0', BLOQUEIOESOCIAL = 1 "
                    "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND TIPOAMBIENTE = 2",
                    {{"CODIGOEMPRESA", e}});
  feito.configuracao = true;
  if (excluirTransacoes) {
    ExcluirTransacoesRestritas(conexao, e, "1, 3");
    feito.transacoesExcluidas = true;
  }
  for (const char* t : {"ORDEMHISTORICO", "ORDEMHISTORICOPREDADOS"})
    if (ExecutarSeExistir(conexao, catalogo, t, "CODIGOEMPRESA",
                          std::string("DELETE FROM ") + t + " WHERE CODIGOEMPRESA = :CODIGOEMPRESA", e))
      feito.historicoExcluido.insert(t);
  feito.faseamento |= ExecutarSeExistir(
      conexao, catalogo, "FASEAMENTOESOCIAL", "GEROUINICIAIS",
      "UPDATE FASEAMENTOESOCIAL SET GEROUINICIAIS = '0' WHERE CODIGOEMPRESA = :CODIGOEMPRESA", e);
  for (const char* t : {"FUNCPERCALCULO", "TERCEIROPGTO", "RECIBOINTERMITENTE"})
    if (ColunaNoBanco(catalogo, t, "GEROUTRANSACAOESOCIAL1210") &&
        ExecutarSeExistir(conexao, catalogo, t, "GEROUTRANSACAOESOCIAL1200",
                          std::string("UPDATE ") + t +
                              " SET GEROUTRANSACAOESOCIAL1200 = '0', GEROUTRANSACAOESOCIAL1210 = '0' "
                              "WHERE CODIGOEMPRESA = :CODIGOEMPRESA",
                          e))
      feito.pagamentosReiniciados.insert(t);
}

}  // namespace

TnReinicioESocial ReiniciarESocial(TnESocial& esocial, std::string_view empresas, bool excluirTransacoes) {
  TnDMConexao& conexao = esocial.Conexao();
  TnReinicioESocial feito;
  feito.empresas = EmpresasEmTeste(conexao, empresas);
  if (feito.empresas.empty()) return feito;
  const TnCatalogoBanco catalogo = LerCatalogo(conexao);
  EmTransacao(conexao, [&] {
    for (int e : feito.empresas) ReiniciarEmpresa(conexao, catalogo, e, excluirTransacoes, feito);
  });
  for (int e : feito.empresas) esocial.AtualizarEmpresas(kAmbienteTodos, e, e);
  return feito;
}

void ReiniciarAmbienteReinf(TnESocial& esocial, std::string_view empresas) {
  TnDMConexao& conexao = esocial.Conexao();
  const std::vector<int> lista = EmpresasConfiguradas(conexao, empresas);
  EmTransacao(conexao, [&] {
    for (int e : lista) ExcluirTransacoesRestritas(conexao, e, "2");
  });
}

// ---- The alteration kind

namespace {
bool EhRetificacao(int tipo) { return tipo == kTipoAlteracaoRetificacao || tipo == kTipoAlteracaoRetificacaoCadastral; }

int TipoAlteracaoDe(const TnValor& v) { return v.EhNulo() ? kTipoAlteracaoNenhuma : v.ComoInteger(); }
}  // namespace

int OperacaoDoTipoAlteracao(int operacao, const std::vector<TnCampoOperacao>& campos) {
  const TnValor* tipo = ValorCampoOperacao(campos, kCampoTipoAlteracao);
  return operacao == kOperacaoAlteracao && tipo && EhRetificacao(TipoAlteracaoDe(*tipo)) ? kOperacaoRetificacao
                                                                                         : operacao;
}

void TAlteracaoRetificacao::GravarTipoAlteracao(TnClientDataSet& dataSet, int tipo) {
  TnField* campo = dataSet.FindField(kCampoTipoAlteracao);
  if (campo && dataSet.EmEdicao()) campo->DefinirValor(tipo);
}

void TAlteracaoRetificacao::GravarTipoAlteracaoNaoPeriodicos(TnDelta& delta, std::string_view) {
  const int i = delta.IndiceCampo(kCampoTipoAlteracao);
  if (i < 0) return;
  const TnUpdateKind kind = delta.UpdateKind();
  if (kind == TnUpdateKind::ukDelete) return;
  if (kind == TnUpdateKind::ukInsert) {
    delta.SetNewValue(i, kTipoAlteracaoInclusao);
    return;
  }
  if (!EhRetificacao(TipoAlteracaoDe(PegarValorDelta(delta, kCampoTipoAlteracao))))
    delta.SetNewValue(i, kTipoAlteracaoAlteracao);
}

int TAlteracaoRetificacao::PegarTipoAlteracaoEventos(const TnClientDataSet& dataSet, std::string_view) {
  const TnField* campo = dataSet.FindField(kCampoTipoAlteracao);
  if (!campo) return kTipoAlteracaoNenhuma;
  if (dataSet.State() == TnDataSetState::dsInsert) return kTipoAlteracaoInclusao;
  const int atual = TipoAlteracaoDe(campo->Valor());
  return EhRetificacao(atual) ? atual : kTipoAlteracaoAlteracao;
}

void TneSocialUtil::GravarTipoAlteracaoEsocialCadastral(std::string_view, TnClientDataSet& dataSet) {
  const TnField* campo = dataSet.FindField(kCampoTipoAlteracao);
  if (!campo) return;
  if (dataSet.State() == TnDataSetState::dsInsert) TAlteracaoRetificacao::GravarTipoAlteracao(dataSet, kTipoAlteracaoInclusao);
  if (dataSet.State() == TnDataSetState::dsInsert) return;
  // A rectification marked in this edit stands; anything else is a change.
  const bool marcadaAgora = !(campo->Valor() == campo->OldValue()) && EhRetificacao(TipoAlteracaoDe(campo->Valor()));
  if (!marcadaAgora) TAlteracaoRetificacao::GravarTipoAlteracao(dataSet, kTipoAlteracaoAlteracao);
}

// ---- The rectification guard

namespace {

struct TnTransacaoEncontrada {
  std::int64_t codigo = 0;
  int empresa = 0;
  int status = 0;
};

// The latest transaction of the event, among the statuses, whose key rows
// hold the values; company 0: any company.
std::optional<TnTransacaoEncontrada> ProcurarTransacaoDaChave(TnDMConexao& conexao, int empresa,
                                                              std::string_view evento, std::string_view tabela,
                                                              const std::vector<TnCampoOperacao>& chave,
                                                              std::string_view statuses) {
  if (chave.empty()) return std::nullopt;
  const std::string tabelaDados = TabelaDadosDoEvento(evento);
  const bool generica = IguaisSemCaixa(tabelaDados, kTabelaDadosGenerica);
  TnParametros p;
  p.Adicionar("EVENTO", std::string(evento));
  std::string sql =
      "SELECT T.CODIGOEMPRESA, T.CODIGOESOCIALTRANSACAO, T.STATUS FROM ESOCIALTRANSACAO T WHERE T.EVENTO = :EVENTO "
      "AND T.STATUS IN (" + std::string(statuses) + ")";
  if (empresa != 0) {
    sql += " AND T.CODIGOEMPRESA = :CODIGOEMPRESA";
    p.Adicionar("CODIGOEMPRESA", empresa);
  }
  if (!generica) {
    const TnTabelaDef& def = *TabelaDeclarada(tabelaDados);
    sql += " AND EXISTS (SELECT 1 FROM " + tabelaDados +
           " D WHERE D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO";
    for (std::size_t i = 0; i < chave.size(); ++i) {
      const TnColunaDef* col = def.Coluna(chave[i].nome);
      if (!col) continue;
      const std::string param = "K" + std::to_string(i);
      sql += " AND D." + col->nome + " = :" + param;
      p.Adicionar(param, chave[i].valor.Converter(col->tipo));
    }
    sql += ")";
  } else {
    p.Adicionar("TABELA", EmMaiusculas(tabela));
    for (std::size_t i = 0; i < chave.size(); ++i) {
      const std::string c = "C" + std::to_string(i), v = "V" + std::to_string(i);
      sql += " AND EXISTS (SELECT 1 FROM ESOCIALDADOS D WHERE D.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
             "D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO AND D.TABELA = :TABELA AND D.CAMPO = :" +
             c + " AND D.VALOR = :" + v + ")";
      p.Adicionar(c, EmMaiusculas(chave[i].nome)).Adicionar(v, chave[i].valor.ComoString());
    }
  }
  sql += " ORDER BY T.CODIGOESOCIALTRANSACAO DESC";
  auto ds = ExecutarSQL(conexao, sql, p, 1);
  if (ds->IsEmpty()) return std::nullopt;
  ds->First();
  return TnTransacaoEncontrada{ds->Fields(1).Valor().ComoInt64(), ds->Fields(0).Valor().ComoInteger(),
                               ds->Fields(2).Valor().ComoInteger()};
}

std::vector<TnCampoOperacao> ChaveAntiga(const TnEventoCatalogo& e, const TnDelta& delta) {
  std::vector<TnCampoOperacao> chave;
  for (const auto campo : e.camposChave) {
    const int i = delta.IndiceCampo(campo);
    if (i >= 0) chave.push_back({std::string(campo), delta.OldValue(i)});
  }
  return chave;
}

bool ChaveAlterada(const TnEventoCatalogo& e, const TnDelta& delta) {
  for (const auto campo : e.camposChave) {
    const int i = delta.IndiceCampo(campo);
    if (i >= 0 && delta.Alterado(i)) return true;
  }
  return false;
}

}  // namespace

void TAlteracaoRetificacao::ValidarAlteracaoRetificacaoESocial(const TnClientDataSet&, const TnDelta& delta,
                                                               std::string_view tabela, TnUpdateKind kind) {
  if (kind == TnUpdateKind::ukInsert) return;
  TnESocial& esocial = eSocialRuv();
  const int operacao = kind == TnUpdateKind::ukDelete ? kOperacaoExclusao : kOperacaoAlteracao;
  const TnEventoCatalogo* e = PegarEventoCatalogo(esocial.EventoDaTabela(tabela, operacao));
  if (!e || !e->EhEventoTabela()) return;
  const int iEmpresa = delta.IndiceCampo("CODIGOEMPRESA");
  const int empresa = iEmpresa >= 0 && !delta.OldValue(iEmpresa).EhNulo() ? delta.OldValue(iEmpresa).ComoInteger() : 0;
  const auto chave = ChaveAntiga(*e, delta);
  TnDMConexao& conexao = esocial.Conexao();
  if (auto t = ProcurarTransacaoDaChave(conexao, empresa, e->codigo, tabela, chave, "7"))
    throw EDatabaseError("O registro não pode ser alterado nem excluído: o evento " + std::string(e->codigo) +
                         " da empresa " + std::to_string(t->empresa) + " (transação " + std::to_string(t->codigo) +
                         ") foi enviado ao eSocial e aguarda o retorno. Aguarde o processamento do lote.");
  if (kind == TnUpdateKind::ukModify && ChaveAlterada(*e, delta))
    if (auto t = ProcurarTransacaoDaChave(conexao, empresa, e->codigo, tabela, chave, "8, 15"))
      throw EDatabaseError("O código deste registro não pode ser alterado: o evento " + std::string(e->codigo) +
                           " da empresa " + std::to_string(t->empresa) + " (transação " +
                           std::to_string(t->codigo) +
                           ") já foi processado pelo eSocial com ele. Exclua o registro e inclua um novo.");
}

namespace {

// The date-effective tables whose rows an event carries, and that event.
struct TnHistoricoDoEvento {
  std::string_view tabela;
  std::string_view evento;
};
constexpr TnHistoricoDoEvento kHistoricosDeEventos[] = {{"ESOCIALISENTAS", "S-1000"}};

std::string_view EventoDoHistorico(std::string_view tabela) {
  for (const TnHistoricoDoEvento& h : kHistoricosDeEventos)
    if (IguaisSemCaixa(h.tabela, tabela)) return h.evento;
  return {};
}

// The first date column among the key's, with its value in the row.
const TnField* CampoDataDaChave(const TnClientDataSet& dataSet, std::string_view chave) {
  for (const std::string& nome : SepararLista(chave)) {
    const TnField* f = dataSet.FindField(nome);
    if (f && !f->EhNulo() && f->Valor().Tipo() == TnTipoCampo::Date) return f;
  }
  return nullptr;
}

}  // namespace

void TAlteracaoRetificacao::ValidarAlteracaoRetificacaoHistoricoESocial(const TnClientDataSet& dataSet,
                                                                        std::string_view tabela,
                                                                        std::string_view chave) {
  if (dataSet.State() != TnDataSetState::dsEdit) return;
  const std::string_view evento = EventoDoHistorico(tabela);
  const TnField* empresa = dataSet.FindField("CODIGOEMPRESA");
  const TnField* data = CampoDataDaChave(dataSet, chave);
  if (evento.empty() || !empresa || empresa->EhNulo() || !data) return;
  auto ds = ExecutarSQL(eSocialRuv().Conexao(),
                        "SELECT T.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO T WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA "
                        "AND T.EVENTO = :EVENTO AND T.STATUS IN (7, 8, 15) AND "
                        "COALESCE(T.DATAINICIOVALIDADE, T.DATA) >= :DATA ORDER BY T.CODIGOESOCIALTRANSACAO DESC",
                        TnParametros()
                            .Adicionar("CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(empresa->Valor().ComoInteger())))
                            .Adicionar("EVENTO", std::string(evento))
                            .Adicionar("DATA", data->Valor()),
                        1);
  if (ds->IsEmpty()) return;
  ds->First();
  throw EDatabaseError("O registro não pode ser alterado: seus dados já foram enviados ao eSocial no evento " +
                       std::string(evento) + " da empresa " + std::to_string(empresa->Valor().ComoInteger()) +
                       " (transação " + std::to_string(ds->Fields(0).Valor().ComoInt64()) +
                       "). Inclua um novo registro com outra data inicial.");
}

}  // namespace bookkeeping
