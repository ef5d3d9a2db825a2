#include "nGeracaoEventosPeriodicos_U.h"

#include <functional>
#include <set>

#include "nChavesTransacao_U.h"
#include "nCompactacaoXML_U.h"
#include "nControleXMLeSocial_U.h"
#include "nESocialCfg_U.h"
#include "nESocialFechamento_U.h"
#include "nESocialTransacao_U.h"
#include "nESocialUtil_U.h"
#include "nEmTransacao_U.h"
#include "nEscritorBase_U.h"
#include "nEventoPeriodico_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

// The receipts of the competence's periods, of the month's payments.
constexpr const char* kSqlCPFsRemuneracao =
    "SELECT DISTINCT S.CPFFUNC FROM FUNCPERCALCULO F JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = F.CODIGOEMPRESA AND "
    "P.CODIGOPERCALCULO = F.CODIGOPERCALCULO JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = F.CODIGOEMPRESA AND "
    "C.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR JOIN FUNCPESSOA S ON S.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
    "WHERE F.CODIGOEMPRESA = :E AND F.GERARESOCIAL = 1 AND P.COMPET >= :C1 AND P.COMPET < :C2 "
    "AND P.CODIGOPERCALCULOAGRUPADOR IS NULL AND EXISTS (SELECT 1 FROM CALCULOEVENTO V WHERE V.CODIGOEMPRESA = "
    "F.CODIGOEMPRESA AND V.CODIGOPERCALCULO = F.CODIGOPERCALCULO AND V.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR)";
constexpr const char* kSqlCPFsPagamento =
    "SELECT DISTINCT S.CPFFUNC FROM FUNCCONTRATO C JOIN FUNCPESSOA S ON S.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
    "WHERE C.CODIGOEMPRESA = :E AND (EXISTS (SELECT 1 FROM FUNCPERCALCULO F WHERE F.CODIGOEMPRESA = C.CODIGOEMPRESA "
    "AND F.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND F.GERARESOCIAL = 1 AND F.DATAPGTOFOLHA >= :C1 AND "
    "F.DATAPGTOFOLHA < :C2) OR EXISTS (SELECT 1 FROM FUNCPERCALCULOPGTO G WHERE G.CODIGOEMPRESA = C.CODIGOEMPRESA "
    "AND G.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND G.DATAPGTO >= :C1 AND G.DATAPGTO < :C2) OR EXISTS (SELECT 1 "
    "FROM RESCISAO R WHERE R.CODIGOEMPRESA = C.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND "
    "R.DATAPGTORESC >= :C1 AND R.DATAPGTORESC < :C2) OR EXISTS (SELECT 1 FROM RECIBOFERIAS F WHERE F.CODIGOEMPRESA = "
    "C.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND F.DATAPGTO >= :C1 AND F.DATAPGTO < :C2))";

// The initial load's table events: the keys of what is in force and the
// key table whose rows say a transaction already carries one.
struct TnTabelaInicial {
  const char* evento;
  const char* tabelaChave;
  const char* campo;
  const char* sql;  // the keys, :E the company
  bool rubrica = false;  // S-1010: the pay item in the company's own table ("N"), no service
};
constexpr TnTabelaInicial kTabelasIniciais[] = {
    {"S-1005", "ESOCIALDADOSS1005", "CODIGOESTAB",
     "SELECT CODIGOESTAB FROM ESTAB WHERE CODIGOEMPRESA = :E ORDER BY CODIGOESTAB"},
    {"S-1010", "ESOCIALDADOSS1010", "CODIGOEVENTO",
     "SELECT CODIGOEVENTO FROM EVENTO WHERE GERARESOCIAL = '1' ORDER BY CODIGOEVENTO", true},
    {"S-1020", "ESOCIALDADOSS1020", "CODIGOLOTACAO",
     "SELECT CODIGOLOTACAO FROM LOTACAO WHERE CODIGOEMPRESA = :E ORDER BY CODIGOLOTACAO"},
    {"S-1070", "ESOCIALDADOSS1070", "CODIGOPROCESSOJUDADM",
     "SELECT CODIGOPROCESSOJUDADM FROM PROCESSOJUDADM WHERE CODIGOEMPRESA = :E ORDER BY CODIGOPROCESSOJUDADM"},
};

struct TnTransacaoExistente {
  std::int64_t codigo = 0;
  int status = 0;
};

class TnGeracao {
 public:
  TnGeracao(TnContextoHost& contexto, TnDMConexao& conexao, const TnPedidoEventosPeriodicos& pedido)
      : contexto_(contexto), conexao_(conexao), pedido_(pedido) {}

  TnResultadoEventosPeriodicos Executar();

 private:
  std::set<std::string> CPFs(const char* sql, TnData inicio, TnData fim) const;
  void Trabalhadores(const char* evento, const char* tabela, const char* sql, int indApuracao, TnData inicio,
                     TnData fim, TnResumoEventoPeriodico& resumo);
  void InformacoesComplementares(TnResumoEventoPeriodico& resumo);
  void TabelaInicial(const TnTabelaInicial& tabela, TnResumoEventoPeriodico& resumo);
  void Fechamento(TnResumoEventoPeriodico& resumo);
  // The latest transaction of the key that still takes effect.
  std::optional<TnTransacaoExistente> Existente(const char* tabela, const std::string& cpf, int indApuracao) const;
  std::string GerarXML(const std::string& evento, const std::vector<TnCampoOperacao>& chave) const;
  void Gravar(const std::string& evento, const std::vector<TnCampoOperacao>& chave, std::int64_t retificada,
              const std::string& descricao);

  TnContextoHost& contexto_;
  TnDMConexao& conexao_;
  const TnPedidoEventosPeriodicos& pedido_;
};

std::set<std::string> TnGeracao::CPFs(const char* sql, TnData inicio, TnData fim) const {
  auto ds = conexao_.Abrir(sql, TnParametros{{"E", pedido_.codigoEmpresa}, {"C1", inicio}, {"C2", fim}});
  std::set<std::string> cpfs;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const std::string cpf = SoDigitos(ds->FieldByName("CPFFUNC").ComoString());
    if (!cpf.empty()) cpfs.insert(cpf);
  }
  return cpfs;
}

std::optional<TnTransacaoExistente> TnGeracao::Existente(const char* tabela, const std::string& cpf,
                                                         int indApuracao) const {
  const TnData inicio = pedido_.compet.InicioDoMes();
  std::string sql = std::string("SELECT T.CODIGOESOCIALTRANSACAO, T.STATUS FROM ") + tabela +
                    " D JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = "
                    "D.CODIGOESOCIALTRANSACAO WHERE D.CODIGOEMPRESA = :E AND D.COMPET >= :C1 AND D.COMPET < :C2 "
                    "AND T.STATUS NOT IN (" + std::string(kStatusSemEfeito) + ")";
  TnParametros p{{"E", pedido_.codigoEmpresa}, {"C1", inicio}, {"C2", inicio.SomarMeses(1)}};
  if (!cpf.empty()) {
    sql += " AND D.CPFFUNC = :CPF";
    p.Adicionar("CPF", cpf);
  }
  if (indApuracao != 0) {
    sql += " AND D.INDAPURACAO = :I";
    p.Adicionar("I", indApuracao);
  }
  auto ds = conexao_.Abrir(sql + " ORDER BY T.CODIGOESOCIALTRANSACAO DESC", p, 1);
  if (ds->IsEmpty()) return std::nullopt;
  return TnTransacaoExistente{ds->FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64(),
                              ds->FieldByName("STATUS").ComoInteger()};
}

std::string TnGeracao::GerarXML(const std::string& evento, const std::vector<TnCampoOperacao>& chave) const {
  TnControleXMLeSocial controle;
  controle.SetContexto(&contexto_);
  controle.SetCodigoEmpresa(pedido_.codigoEmpresa);
  controle.SetChaveEvento(chave);
  return controle.GerarXML(0, evento, kOperacaoInclusao, {}, {}, true);
}

void TnGeracao::Gravar(const std::string& evento, const std::vector<TnCampoOperacao>& chave, std::int64_t retificada,
                       const std::string& descricao) {
  TnESocialTransacao t(conexao_, pedido_.codigoEmpresa);
  t.evento = evento;
  t.escrituracao = pedido_.escrituracao;
  t.operacao = retificada != 0 ? kOperacaoRetificacao : kOperacaoInclusao;
  t.codigoTransacaoRetif = retificada;
  t.status = kStatusAgendada;
  t.codigoUsuario = contexto_.CodigoUsuario();
  t.origemTransacao = pedido_.origem;
  t.descricao = descricao;
  TnESocial& esocial = eSocialRuv(contexto_);
  if (esocial.TemCFGEmpresa(pedido_.codigoEmpresa)) {
    const TnCFGEmpresa& cfg = esocial.PegarCFGEmpresa(pedido_.codigoEmpresa);
    t.tipoAmbiente = cfg.tipoAmbiente;
    t.versaoLeiauteESocial = EnumToValue(cfg.versaoLeiauteESocial);
  }
  for (const TnCampoOperacao& c : chave) t.AdicionarDado(c.nome, c.valor);
  t.Gravar();
}

void TnGeracao::Trabalhadores(const char* evento, const char* tabela, const char* sql, int indApuracao, TnData inicio,
                              TnData fim, TnResumoEventoPeriodico& resumo) {
  for (const std::string& cpf : CPFs(sql, inicio, fim)) {
    std::vector<TnCampoOperacao> chave{{"COMPET", TnValor(pedido_.compet.InicioDoMes())}, {"CPFFUNC", cpf}};
    if (indApuracao != 0) chave.push_back({"INDAPURACAO", indApuracao});
    std::string xml;
    try {
      xml = GerarXML(evento, chave);
    } catch (const EnNadaADeclarar& e) {
      resumo.ignorados.push_back("CPF " + cpf + ": " + e.what());
      continue;
    } catch (const EnGeracaoXML& e) {
      resumo.recusados.push_back("CPF " + cpf + ": " + e.what());
      continue;
    }
    std::int64_t retificada = 0;
    if (const auto existente = Existente(tabela, cpf, indApuracao)) {
      if (existente->status != kStatusProcessado && existente->status != kStatusProcessadoAdvertencia) {
        resumo.ignorados.push_back("CPF " + cpf + ": a transação " + std::to_string(existente->codigo) +
                                   " da competência ainda não foi processada");
        continue;
      }
      const std::string anterior = LerXMLTransacao(conexao_, pedido_.codigoEmpresa, existente->codigo);
      if (!anterior.empty() && DemonstrativosDoXML(anterior, evento) == DemonstrativosDoXML(xml, evento)) {
        resumo.ignorados.push_back("CPF " + cpf + ": já processado (transação " + std::to_string(existente->codigo) +
                                   ") sem alteração nos demonstrativos");
        continue;
      }
      retificada = existente->codigo;
    }
    Gravar(evento, chave, retificada,
           std::string(evento) + " do CPF " + cpf + " da competência " + pedido_.compet.ParaTextoMesAno());
    ++resumo.gravados;
  }
}

void TnGeracao::InformacoesComplementares(TnResumoEventoPeriodico& resumo) {
  const std::vector<TnCampoOperacao> chave{{"COMPET", TnValor(pedido_.compet.InicioDoMes())},
                                           {"INDAPURACAO", kIndApuracaoMensal}};
  try {
    GerarXML("S-1280", chave);
  } catch (const EnNadaADeclarar& e) {
    resumo.ignorados.push_back(e.what());
    return;
  } catch (const EnGeracaoXML& e) {
    resumo.recusados.push_back(e.what());
    return;
  }
  if (const auto existente = Existente("ESOCIALDADOSS1280", "", kIndApuracaoMensal)) {
    resumo.ignorados.push_back("a competência já tem o S-1280 da transação " + std::to_string(existente->codigo));
    return;
  }
  Gravar("S-1280", chave, 0, "Informações complementares da competência " + pedido_.compet.ParaTextoMesAno());
  ++resumo.gravados;
}

// Each key of what is in force: made by the writer first (a refusal is
// listed, an item the writer has nothing for is skipped), then recorded as
// an inclusion unless a transaction in effect already carries it.
void TnGeracao::TabelaInicial(const TnTabelaInicial& tabela, TnResumoEventoPeriodico& resumo) {
  auto chaves = conexao_.Abrir(tabela.sql, TnParametros{{"E", pedido_.codigoEmpresa}});
  for (chaves->First(); !chaves->Eof(); chaves->Next()) {
    const TnValor valor = chaves->Fields(0).Valor();
    const std::string nome = std::string(tabela.campo) + " " + valor.ComoString();
    auto existente = conexao_.Abrir(
        std::string("SELECT T.CODIGOESOCIALTRANSACAO FROM ") + tabela.tabelaChave +
            " D JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = "
            "D.CODIGOESOCIALTRANSACAO WHERE D.CODIGOEMPRESA = :E AND D." + tabela.campo + " = :V AND T.EVENTO = :EV "
            "AND T.STATUS NOT IN (" + std::string(kStatusSemEfeito) + ")",
        TnParametros{{"E", pedido_.codigoEmpresa}, {"V", valor}, {"EV", std::string(tabela.evento)}}, 1);
    if (!existente->IsEmpty()) {
      resumo.ignorados.push_back(nome + ": já carregado (transação " +
                                 std::to_string(existente->Fields(0).ComoInt64()) + ")");
      continue;
    }
    std::vector<TnCampoOperacao> chave{{tabela.campo, valor}};
    if (tabela.rubrica) {
      chave.push_back({"CODIGOSERVICO", 0});
      chave.push_back({"IDETABRUBREXTERIOR", std::string("N")});
    }
    try {
      if (GerarXML(tabela.evento, chave).empty()) {
        resumo.ignorados.push_back(nome + ": nada a informar ao eSocial");
        continue;
      }
    } catch (const EnGeracaoXML& e) {
      resumo.recusados.push_back(nome + ": " + e.what());
      continue;
    }
    Gravar(tabela.evento, chave, 0, std::string(tabela.evento) + " da carga inicial: " + nome);
    ++resumo.gravados;
  }
}

void TnGeracao::Fechamento(TnResumoEventoPeriodico& resumo) {
  const TnData compet = pedido_.compet.InicioDoMes();
  for (int indicador : {kIndApuracaoMensal, kIndApuracaoAnual}) {
    if (indicador == kIndApuracaoAnual && compet.Mes() != 12) continue;
    if (TneSocialUtil::EhPeriodoFechadoApuracaoeSocial(conexao_, pedido_.codigoEmpresa, compet, indicador)) {
      resumo.ignorados.push_back("competência já fechada (indicativo " + std::to_string(indicador) + ")");
      continue;
    }
    TnRuveSocialGravarEventoS1299::GravarEventoS1299(conexao_, pedido_.codigoEmpresa, compet, kOperacaoInclusao,
                                                     indicador, 0, 0);
    ++resumo.gravados;
  }
}

TnResultadoEventosPeriodicos TnGeracao::Executar() {
  TnResultadoEventosPeriodicos r;
  r.codigoEmpresa = pedido_.codigoEmpresa;
  const TnData mes = pedido_.compet.InicioDoMes();
  EmTransacao(conexao_, [&] {
    if (pedido_.eventosIniciais)
      for (const TnTabelaInicial& tabela : kTabelasIniciais) {
        TnResumoEventoPeriodico resumo{tabela.evento};
        TabelaInicial(tabela, resumo);
        r.eventos.push_back(std::move(resumo));
      }
    TnResumoEventoPeriodico remuneracao{"S-1200"};
    Trabalhadores("S-1200", "ESOCIALDADOSS1200", kSqlCPFsRemuneracao, kIndApuracaoMensal, mes, mes.SomarMeses(1),
                  remuneracao);
    // December also declares the year's 13th salary.
    if (mes.Mes() == 12) {
      const TnData ano = TnData::DeAnoMesDia(mes.Ano(), 1, 1);
      Trabalhadores("S-1200", "ESOCIALDADOSS1200", kSqlCPFsRemuneracao, kIndApuracaoAnual, ano, ano.SomarMeses(12),
                    remuneracao);
    }
    TnResumoEventoPeriodico pagamentos{"S-1210"};
    Trabalhadores("S-1210", "ESOCIALDADOSS1210", kSqlCPFsPagamento, 0, mes, mes.SomarMeses(1), pagamentos);
    TnResumoEventoPeriodico complementares{"S-1280"};
    InformacoesComplementares(complementares);
    for (TnResumoEventoPeriodico* e : {&remuneracao, &pagamentos, &complementares}) r.eventos.push_back(std::move(*e));
    if (pedido_.fecharCompetencia) {
      TnResumoEventoPeriodico fechamento{"S-1299"};
      Fechamento(fechamento);
      r.eventos.push_back(fechamento);
    }
  });
  return r;
}

}  // namespace

std::string TnResultadoEventosPeriodicos::Texto() const {
  std::string texto = "Empresa " + std::to_string(codigoEmpresa) + ":";
  for (const TnResumoEventoPeriodico& e : eventos) {
    texto += "\n" + e.evento + ": " + std::to_string(e.gravados) + " gravado(s), " +
             std::to_string(e.ignorados.size()) + " ignorado(s), " + std::to_string(e.recusados.size()) +
             " recusado(s)";
    for (const std::string& i : e.ignorados) texto += "\n  ignorado: " + i;
    for (const std::string& i : e.recusados) texto += "\n  recusado: " + i;
  }
  return texto;
}

TnResultadoEventosPeriodicos GravarEventosPeriodicos(TnContextoHost& contexto, TnDMConexao& conexao,
                                                     const TnPedidoEventosPeriodicos& pedido) {
  return TnGeracao(contexto, conexao, pedido).Executar();
}

std::string DemonstrativosDoXML(const std::string& xml, const std::string& evento) {
  const bool remuneracao = evento == "S-1200";
  const std::size_t inicio = xml.find(remuneracao ? "<dmDev>" : "<infoPgto>");
  const std::size_t fim = xml.find(remuneracao ? "</evtRemun>" : "</evtPgtos>");
  if (inicio == std::string::npos || fim == std::string::npos || fim < inicio) return {};
  return xml.substr(inicio, fim - inicio);
}

}  // namespace bookkeeping
