#include "nESocialEventoS2206_U.h"

#include "nCatalogoEventos_U.h"
#include "nEmTransacao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

// The start column of each history the alteration reports.
struct TnHistoricoAlteracao {
  std::string_view tabela;
  std::string_view inicio;
};
constexpr TnHistoricoAlteracao kHistoricosAlteracao[] = {{"FUNCLOCAL", "DATATRANSF"},
                                                         {"FUNCOUTRAEMP", "DATAINICIAL"}};

const TnHistoricoAlteracao* HistoricoAlteracao(std::string_view tabela) {
  for (const auto& h : kHistoricosAlteracao)
    if (IguaisSemCaixa(h.tabela, tabela)) return &h;
  return nullptr;
}

std::vector<TnCampoOperacao> CamposDaLinhaESocialEventoS2206(const TnClientDataSet& ds) {
  std::vector<TnCampoOperacao> campos;
  if (!ds.Active() || (ds.IsEmpty() && !ds.EmEdicao())) return campos;
  for (int i = 0; i < ds.FieldCount(); ++i)
    if (!ds.Fields(i).Calculado()) campos.push_back({ds.Fields(i).Nome(), ds.Fields(i).Valor()});
  return campos;
}

TnValor Valor(const std::vector<TnCampoOperacao>& campos, std::string_view nome) {
  const TnValor* v = ValorCampoOperacao(campos, nome);
  return v ? *v : TnValor();
}

}  // namespace

TnOperacaoESocial CriarOperacao(int codigoEmpresa, std::string_view tabela, std::string_view descricao,
                                const TnClientDataSet& dataSet, int tipoOperacao) {
  TnOperacaoESocial op;
  op.codigoEmpresa = codigoEmpresa;
  op.tabela = EmMaiusculas(tabela);
  op.tipoOperacao = tipoOperacao;
  op.descricao = std::string(descricao);
  op.dataSet = &dataSet;
  op.campos = CamposDaLinhaESocialEventoS2206(dataSet);
  op.chave.push_back({"CODIGOEMPRESA", TnValor(codigoEmpresa)});
  if (const TnHistoricoAlteracao* h = HistoricoAlteracao(tabela)) {
    op.evento = kEventoAlteracaoContratual;
    op.chave.push_back({"CODIGOFUNCCONTR", Valor(op.campos, "CODIGOFUNCCONTR")});
    op.chave.push_back({"DATAINICIAL", Valor(op.campos, h->inicio)});
    return op;
  }
  const TnEventoCatalogo* evento = PegarEventoDaOperacao(tabela, tipoOperacao);
  if (evento) {
    op.evento = std::string(evento->codigo);
    for (std::string_view campo : evento->camposChave) op.chave.push_back({std::string(campo), Valor(op.campos, campo)});
  } else {
    for (const auto& c : op.campos)
      if (const TnField* f = dataSet.FindField(c.nome); f && f->ProviderFlags.inKey && !IguaisSemCaixa(c.nome, "CODIGOEMPRESA"))
        op.chave.push_back(c);
  }
  return op;
}

void GravarOperacaoPorEmpresa(int codigoEmpresa, std::string_view tabela, std::string_view descricao,
                              const TnClientDataSet& dataSet, int tipoOperacao) {
  TnContextoHost& contexto = TnContextoHost::Atual();
  TnOperacaoESocial op = CriarOperacao(codigoEmpresa, tabela, descricao, dataSet, tipoOperacao);
  op.modulo = dataSet.Name;
  op.instancia = dataSet.Name;
  TnDMConexao& conexao = contexto.Conexao();
  EmTransacao(conexao, [&] { CamadaESocial(contexto).GravarOperacao(conexao, op); });
}

std::string EventoAlteracaoDoContrato(TnDMConexao& conexao, int codigoEmpresa, const TnValor& codigoFuncContr) {
  constexpr int kTipoSemVinculo = 0;
  // A program without the registries (the layer's own tests) has no contract types.
  if (codigoFuncContr.EhNulo() || !TnDicionario::Instancia()->Tabela("TIPOCONTRATO")) return kEventoAlteracaoContratual;
  auto ds = conexao.Abrir(
      "SELECT T.VINCULO FROM FUNCCONTRATO C JOIN TIPOCONTRATO T ON T.CODIGOTIPOCONTR = C.CODIGOTIPOCONTR "
      "WHERE C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :F",
      {{"E", codigoEmpresa}, {"F", codigoFuncContr.ComoInteger()}});
  const bool semVinculo = !ds->IsEmpty() && !ds->Fields(0).EhNulo() && ds->Fields(0).ComoInteger() == kTipoSemVinculo;
  return semVinculo ? kEventoAlteracaoContratualTSV : kEventoAlteracaoContratual;
}

std::int64_t TnRuveSocialGravarEventoS2206::PegarTransacao2206(TnDMConexao& conexao, int codigoEmpresa,
                                                               int codigoFuncContr, TnData de, TnData ate) {
  auto ds = conexao.Abrir(
      "SELECT T.CODIGOESOCIALTRANSACAO FROM ESOCIALDADOSS2206 D JOIN ESOCIALTRANSACAO T ON "
      "T.CODIGOEMPRESA = D.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO "
      "WHERE D.CODIGOEMPRESA = :E AND D.CODIGOFUNCCONTR = :C AND D.DATAINICIAL BETWEEN :DE AND :ATE "
      "AND T.EVENTO = 'S-2206' AND T.STATUS IN (8, 15) ORDER BY T.CODIGOESOCIALTRANSACAO DESC",
      {{"E", codigoEmpresa}, {"C", codigoFuncContr}, {"DE", de}, {"ATE", ate}});
  return ds->IsEmpty() ? 0 : ds->Fields(0).ComoInt64();
}

TnESocialEventoS2206::TnESocialEventoS2206(int codigoEmpresa, TneSocialVersaoLeiaute versaoLeiaute)
    : empresa_(codigoEmpresa), versao_(versaoLeiaute) {}

bool TnESocialEventoS2206::GeraEvento(TnDMConexao& conexao, const TnOperacaoESocial& operacao) const {
  if (!IguaisSemCaixa(operacao.tabela, "FUNCLOCAL")) return false;
  const TnValor contrato = Valor(operacao.campos, "CODIGOFUNCCONTR");
  const TnValor data = Valor(operacao.campos, "DATATRANSF");
  const TnValor estab = Valor(operacao.campos, "CODIGOESTAB");
  if (contrato.EhNulo() || data.EhNulo() || estab.EhNulo()) return false;
  auto anterior = conexao.Abrir(
      "SELECT L.CODIGOESTAB FROM FUNCLOCAL L WHERE L.CODIGOEMPRESA = :CODIGOEMPRESA AND "
      "L.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND " +
          CondicaoVigente({.tabela = "FUNCLOCAL",
                           .coluna = "DATATRANSF",
                           .linha = "L",
                           .chaves = ChavesContrato("L"),
                           .data = ":DIA"}),
      {{"CODIGOEMPRESA", empresa_}, {"CODIGOFUNCCONTR", contrato}, {"DIA", data.ComoData().SomarDias(-1)}});
  if (anterior->IsEmpty()) return false;
  return anterior->FieldByName("CODIGOESTAB").Valor().ComoInteger() != estab.ComoInteger();
}

}  // namespace bookkeeping
