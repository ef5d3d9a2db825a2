#include "nEscritorFechamento_U.h"

#include <optional>

#include "nChavesTransacao_U.h"
#include "nDocumentoXMLEvento_U.h"
#include "nESocialCfg_U.h"
#include "nESocialUtil_U.h"
#include "nEscritoresTabelas_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

const TnData kFimExclusaoApuracaoS1250 = TnData::DeAnoMesDia(2021, 7, 1);
const TnData kInicioDCTFWebObrigatoria = TnData::DeAnoMesDia(2021, 10, 1);
constexpr int kClassifTribObrigaDCTFWeb = 4;

// Whether a transaction of the key table that still takes effect names the
// period. `condicao` narrows the key rows (D) to the period.
bool TemTransacao(TnDMConexao& conexao, int codigoEmpresa, const std::string& tabela, const std::string& juncao,
                  const std::string& condicao, const TnParametros& parametros) {
  TnParametros todos = parametros;
  todos.Adicionar("E", codigoEmpresa);
  auto ds = conexao.Abrir("SELECT COUNT(*) AS N FROM " + tabela +
                              " D JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA "
                              "AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO " +
                              juncao + " WHERE D.CODIGOEMPRESA = :E AND T.STATUS NOT IN (" +
                              std::string(kStatusSemEfeito) + ") AND " + condicao,
                          todos);
  return ds->FieldByName("N").ComoInteger() > 0;
}

bool TemNaCompetencia(TnDMConexao& conexao, int codigoEmpresa, const char* tabela, bool comIndicador,
                      TnData inicio, TnData fim, int indApuracao) {
  std::string condicao = "D.COMPET >= :C1 AND D.COMPET < :C2";
  TnParametros p{{"C1", inicio}, {"C2", fim}};
  if (comIndicador) {
    condicao += " AND D.INDAPURACAO = :I";
    p.Adicionar("I", indApuracao);
  }
  return TemTransacao(conexao, codigoEmpresa, tabela, "", condicao, p);
}

// A termination belongs to the month of its dismissal.
bool TemDesligamentoNoMes(TnDMConexao& conexao, int codigoEmpresa, const char* tabela, TnData inicio, TnData fim) {
  return TemTransacao(conexao, codigoEmpresa, tabela,
                      "JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = D.CODIGOEMPRESA "
                      "AND F.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR",
                      "F.DATADEM >= :C1 AND F.DATADEM < :C2", {{"C1", inicio}, {"C2", fim}});
}

const char* SimNao(bool valor) { return valor ? "S" : "N"; }

}  // namespace

TnFlagsFechamento LerFlagsFechamento(TnDMConexao& conexao, int codigoEmpresa, TnData compet, int indApuracao) {
  const bool anual = indApuracao == kIndApuracaoAnual;
  const TnData inicio = anual ? TnData::DeAnoMesDia(compet.Ano(), 1, 1) : compet.InicioDoMes();
  const TnData fim = anual ? inicio.SomarMeses(12) : inicio.SomarMeses(1);
  TnFlagsFechamento f;
  for (const char* tabela : {"ESOCIALDADOSS1200", "ESOCIALDADOSS1202", "ESOCIALDADOSS1207"})
    f.remuneracao = f.remuneracao || TemNaCompetencia(conexao, codigoEmpresa, tabela, true, inicio, fim, indApuracao);
  f.complementares = TemNaCompetencia(conexao, codigoEmpresa, "ESOCIALDADOSS1280", true, inicio, fim, indApuracao);
  if (anual) return f;
  for (const char* tabela : {"ESOCIALDADOSS2299", "ESOCIALDADOSS2399"})
    f.remuneracao = f.remuneracao || TemDesligamentoNoMes(conexao, codigoEmpresa, tabela, inicio, fim);
  f.pagamentos = TemNaCompetencia(conexao, codigoEmpresa, "ESOCIALDADOSS1210", false, inicio, fim, indApuracao);
  f.comercializacao = TemNaCompetencia(conexao, codigoEmpresa, "ESOCIALDADOSS1260", false, inicio, fim, indApuracao);
  f.avulsos = TemNaCompetencia(conexao, codigoEmpresa, "ESOCIALDADOSS1270", false, inicio, fim, indApuracao);
  return f;
}

bool EnviaExclusaoApuracaoS1250(bool pedida, TnData compet, int indApuracao) {
  return pedida && indApuracao == kIndApuracaoMensal && compet.InicioDoMes() < kFimExclusaoApuracaoS1250;
}

bool EnviaTransmissaoDCTFWeb(bool pedida, TnData compet, int classifTrib) {
  return pedida || (classifTrib == kClassifTribObrigaDCTFWeb && compet.InicioDoMes() >= kInicioDCTFWebObrigatoria);
}

TnEventoGerado EscreverS1299(const TnPedidoEvento& p) {
  // Without a transaction (the event shown before it is recorded), the
  // company's latest closing.
  std::int64_t transacao = p.codigoTransacao;
  const bool daChave = transacao == 0 && !p.Chave("COMPET").EhNulo();
  if (transacao == 0 && !daChave) {
    auto ultima = p.conexao->Abrir(
        "SELECT MAX(CODIGOESOCIALTRANSACAO) AS ULTIMA FROM ESOCIALDADOSS1299 WHERE CODIGOEMPRESA = :CODIGOEMPRESA",
        {{"CODIGOEMPRESA", p.codigoEmpresa}});
    if (!ultima->FieldByName("ULTIMA").EhNulo()) transacao = ultima->FieldByName("ULTIMA").ComoInt64();
  }
  // The closing of a competence asked by its key (`--compet`): nothing
  // recorded, the flags the period's transactions give, neither indicator
  // of the key row.
  auto chave = p.conexao->Abrir(
      "SELECT COMPET, INDAPURACAO, INDEXCAPURS1250, TRANSDCTFWEB FROM ESOCIALDADOSS1299 "
      "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO",
      {{"CODIGOEMPRESA", p.codigoEmpresa}, {"CODIGOESOCIALTRANSACAO", transacao}});
  if (chave->IsEmpty() && !daChave) return {};
  const TnValor indicadorChave = p.Chave("INDAPURACAO");
  const TnData compet =
      daChave ? p.Chave("COMPET").ComoData().InicioDoMes() : chave->FieldByName("COMPET").ComoData().InicioDoMes();
  const int indApuracao = !daChave                 ? chave->FieldByName("INDAPURACAO").ComoInteger()
                          : indicadorChave.EhNulo() ? kIndApuracaoMensal
                                                    : static_cast<int>(indicadorChave.ComoInt64());
  if (indApuracao != kIndApuracaoMensal && indApuracao != kIndApuracaoAnual)
    FalharCampo(p, "ESOCIALDADOSS1299", "INDAPURACAO", "indicativo de apuração diferente de 1 e 2");
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  const TnFlagsFechamento flags = LerFlagsFechamento(*p.conexao, p.codigoEmpresa, compet, indApuracao);

  TnEventoGerado gerado;
  gerado.idEvento = ProximoIdEvento(empregador->tpInsc, empregador->nrInsc);
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtFechaEvPer", p.versaoLeiaute));
  auto evento = doc.Raiz().Filho("evtFechaEvPer");
  evento.Atributo("Id", gerado.idEvento);
  evento.Filho("ideEvento")
      .Texto("indApuracao", std::to_string(indApuracao))
      .Texto("perApur", PeriodoApuracao(compet, indApuracao == kIndApuracaoAnual))
      .Texto("tpAmb", std::to_string(cfg.tipoAmbiente))
      .Texto("procEmi", std::to_string(kProcEmiAplicativo))
      .Texto("verProc", kVersaoProcessoEvento);
  evento.Filho("ideEmpregador").Texto("tpInsc", std::to_string(empregador->tpInsc)).Texto("nrInsc", empregador->nrInsc);
  auto info = evento.Filho("infoFech");
  info.Texto("evtRemun", SimNao(flags.remuneracao))
      .Texto("evtPgtos", SimNao(flags.pagamentos))
      .Texto("evtComProd", SimNao(flags.comercializacao))
      .Texto("evtContratAvNP", SimNao(flags.avulsos))
      .Texto("evtInfoComplPer", SimNao(flags.complementares));
  const bool exclusao = !daChave && ApararEspacos(chave->FieldByName("INDEXCAPURS1250").ComoString()) == "1";
  const bool dctf = !daChave && ApararEspacos(chave->FieldByName("TRANSDCTFWEB").ComoString()) == "1";
  if (EnviaExclusaoApuracaoS1250(exclusao, compet, indApuracao)) info.Texto("indExcApur1250", "S");
  if (EnviaTransmissaoDCTFWeb(dctf, compet, cfg.classifTrib)) info.Texto("transDCTFWeb", "S");
  gerado.xml = doc.Serializar();
  return gerado;
}

namespace {
const TnRegistroEscritor kS1299("S-1299", EscreverS1299);
}  // namespace

}  // namespace bookkeeping
