#include "nControleEventoRetorno_U.h"

#include <map>
#include <utility>

#include "nControleXMLeSocial_U.h"
#include "nESocialXmlRetorno_U.h"
#include "nEmTransacao_U.h"
#include "nMapaEventoRetorno_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

// The answered event every row of one return names.
struct TnIdentidade {
  int empresa = 0;
  std::int64_t transacao = 0;
  std::string evento;
};

// The identity of one return's rows: the answered event's, and the return's
// Id where several returns of its kind answer one event.
struct TnIdentidadeRetorno {
  TnIdentidade evento;
  std::string idRetorno;  // empty: the event's identity alone
};

// "A=x;B=y" -> {{"A", "x"}, {"B", "y"}}.
std::vector<std::pair<std::string, std::string>> Pares(std::string_view lista) {
  std::vector<std::pair<std::string, std::string>> pares;
  for (const std::string& item : SepararLista(lista)) {
    const std::size_t igual = item.find('=');
    pares.emplace_back(item.substr(0, igual), igual == std::string::npos ? std::string() : item.substr(igual + 1));
  }
  return pares;
}

// Every element at the dotted path under `no`, each step repeating, with
// the element each one hangs from.
void Coletar(const TnNoXmlRetorno& no, const std::vector<std::string>& passos, std::size_t i,
             std::vector<std::pair<TnNoXmlRetorno, TnNoXmlRetorno>>& saida) {
  for (const TnNoXmlRetorno& filho : no.Filhos()) {
    if (filho.Nome() != passos[i]) continue;
    if (i + 1 == passos.size()) saida.emplace_back(filho, no);
    else Coletar(filho, passos, i + 1, saida);
  }
}

std::string ValorDoCaminho(const TnNoXmlRetorno& no, const TnNoXmlRetorno& pai, std::string_view caminho) {
  constexpr std::string_view kSimNao = "|SN";
  if (caminho.ends_with(kSimNao)) {
    const std::string sn = ValorDoCaminho(no, pai, caminho.substr(0, caminho.size() - kSimNao.size()));
    return sn == "S" ? "1" : sn == "N" ? "0" : sn;
  }
  if (caminho.starts_with('@')) return no.Atributo(caminho.substr(1));
  TnNoXmlRetorno atual = caminho.starts_with('^') ? pai : no;
  if (caminho.starts_with('^')) caminho.remove_prefix(1);
  for (const std::string& passo : SepararLista(caminho, '.')) atual = atual.Filho(passo);
  return atual ? atual.Valor() : std::string();
}

// The text of the layout as the column keeps it: a period ("2025-03",
// "2025") is its first day.
TnValor ValorDaColuna(const TnTabelaDef& tabela, const std::string& coluna, std::string texto) {
  if (texto.empty()) return {};
  const TnColunaDef* def = tabela.Coluna(coluna);
  if (!def) throw EnValidacaoXML("A coluna " + coluna + " não existe em " + tabela.nome + ".");
  if (def->tipo.tipo == TnTipoCampo::Date && texto.size() == 4) texto += "-01";
  if (def->tipo.tipo == TnTipoCampo::Date && texto.size() == 7) texto += "-01";
  return TnValor(texto).Converter(def->tipo);
}

// Writes one return's rows, parents before children.
class TnGravacaoRetorno {
 public:
  TnGravacaoRetorno(TnDMConexao& conexao, const TnEventoRetornoLeiaute& leiaute, TnIdentidadeRetorno id)
      : conexao_(conexao), leiaute_(leiaute), id_(std::move(id)) {}

  // The header row from the event element, then its groups.
  void Gravar(const TnNoXmlRetorno& evento) {
    for (const TnGrupoRetorno& g : leiaute_.grupos)
      if (g.tabela == leiaute_.cabecalho) GravarLinha(g, evento, {}, {});
  }

 private:
  // What the rows above a group hand down: "TABELA" the number of that
  // ancestor's row, "TABELA.COLUNA" the value it stored in the column.
  using TnHeranca = std::map<std::string, TnValor, std::less<>>;

  void GravarFilhos(std::string_view pai, const TnNoXmlRetorno& elemento, const TnHeranca& heranca) {
    for (const TnGrupoRetorno& g : leiaute_.grupos) {
      if (g.pai != pai) continue;
      std::vector<std::pair<TnNoXmlRetorno, TnNoXmlRetorno>> ocorrencias;
      Coletar(elemento, SepararLista(g.caminho, '.'), 0, ocorrencias);
      for (const auto& [no, paiNo] : ocorrencias) GravarLinha(g, no, paiNo, heranca);
    }
  }

  // A group's own number counts its rows that share the other columns of
  // its table's key: over the return for SEQEVENTO, under the ancestor its
  // key names for a chain number.
  void GravarLinha(const TnGrupoRetorno& g, const TnNoXmlRetorno& no, const TnNoXmlRetorno& paiNo,
                   const TnHeranca& herdado) {
    const TnTabelaDef* tabela = TnDicionario::Instancia()->Tabela(std::string(g.tabela));
    if (!tabela) throw EnValidacaoXML("A tabela " + std::string(g.tabela) + " não está declarada.");
    TnParametros p{{"CODIGOEMPRESA", id_.evento.empresa},
                   {"CODIGOESOCIALTRANSACAO", id_.evento.transacao},
                   {"EVENTO", id_.evento.evento}};
    if (!id_.idRetorno.empty()) p.Adicionar("IDEVENTO", id_.idRetorno);
    TnHeranca heranca = herdado;
    std::string contador(g.tabela);
    for (const auto& [coluna, ancestral] : Pares(g.ancestrais)) {
      const auto it = herdado.find(ancestral);
      if (it == herdado.end()) throw EnValidacaoXML("A coluna " + coluna + " não tem o grupo de que vem.");
      p.Adicionar(coluna, it->second);
      if (tabela->EhChave(coluna)) contador += "|" + it->second.ComoString();
    }
    for (const auto& [coluna, caminho] : Pares(g.colunas)) {
      TnValor valor = ValorDaColuna(*tabela, coluna, ValorDoCaminho(no, paiNo, caminho));
      heranca[std::string(g.tabela) + "." + coluna] = valor;
      p.Adicionar(coluna, std::move(valor));
    }
    if (!g.numero.empty()) {
      const int numero = ++contagem_[contador];
      p.Adicionar(g.numero, numero);
      heranca[std::string(g.tabela)] = numero;
    }
    std::string colunas, valores;
    for (const TnParametro& item : p.Nomeados()) {
      colunas += (colunas.empty() ? "" : ", ") + item.nome;
      valores += (valores.empty() ? ":" : ", :") + item.nome;
    }
    conexao_.Executar("INSERT INTO " + tabela->nome + " (" + colunas + ") VALUES (" + valores + ")", p);
    GravarFilhos(g.tabela, no, heranca);
  }

  TnDMConexao& conexao_;
  const TnEventoRetornoLeiaute& leiaute_;
  TnIdentidadeRetorno id_;
  std::map<std::string, int, std::less<>> contagem_;  // group table and its key's other values -> last number
};

TnParametros ParametrosIdentidade(const TnIdentidade& id) {
  return {{"E", id.empresa}, {"T", id.transacao}, {"V", id.evento}};
}
constexpr std::string_view kDaIdentidade =
    " WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :T AND EVENTO = :V";

// Removes what was stored for the answered event and return kind: the
// common header rows of its earlier returns and of this one, and every
// table's rows; of this return alone where several of its kind answer the
// event (porRetorno).
void RemoverAnteriores(TnDMConexao& conexao, const TnEventoRetornoLeiaute& leiaute, const TnIdentidade& id,
                       const std::string& idRetorno) {
  const std::string cabecalho(leiaute.cabecalho);
  TnParametros p = ParametrosIdentidade(id);
  p.Adicionar("I", idRetorno);
  const std::string anteriores =
      leiaute.porRetorno ? std::string()
                         : " OR IDEVENTO IN (SELECT H.IDEVENTO FROM " + cabecalho +
                               " H WHERE H.CODIGOEMPRESA = :E AND H.CODIGOESOCIALTRANSACAO = :T AND H.EVENTO = :V)";
  conexao.Executar(std::string("DELETE FROM ESOCIALEVENTORETORNO") + std::string(kDaIdentidade) +
                       " AND (IDEVENTO = :I" + anteriores + ")",
                   p);
  const std::string doRetorno = leiaute.porRetorno ? " AND IDEVENTO = :I" : "";
  for (auto g = leiaute.grupos.rbegin(); g != leiaute.grupos.rend(); ++g)
    conexao.Executar("DELETE FROM " + std::string(g->tabela) + std::string(kDaIdentidade) + doRetorno,
                     leiaute.porRetorno ? p : ParametrosIdentidade(id));
}

std::string DescreverControleEventoRetorno(const TnIdentidade& id, std::string_view tipo) {
  return "Empresa " + std::to_string(id.empresa) + ", transação " + std::to_string(id.transacao) + " (" + id.evento +
         "), retorno " + std::string(tipo);
}

}  // namespace

TControleEventoRetorno::TControleEventoRetorno(TnDMConexao& conexao, int codigoEmpresa)
    : conexao_(conexao), empresa_(codigoEmpresa) {}

TnResultadoEventoRetorno TControleEventoRetorno::Executar(std::string_view xml) {
  TneSocialXmlRetorno lote;
  lote.LoadXML(xml);
  TnResultadoEventoRetorno resultado;
  const TnNoXmlRetorno eventos = lote.PegarNode("eSocial.retornoProcessamentoLoteEventos.retornoEventos");
  for (const TnNoXmlRetorno& evento : eventos.Filhos()) {
    if (evento.Nome() != "evento") continue;
    const std::string idEvento = evento.Atributo("Id");
    auto ds = conexao_.Abrir(
        "SELECT CODIGOESOCIALTRANSACAO, EVENTO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND IDEVENTO = :I",
        {{"E", empresa_}, {"I", idEvento}}, 1);
    if (ds->IsEmpty()) {
      resultado.erros.push_back("Empresa " + std::to_string(empresa_) + ": nenhuma transação do evento " + idEvento +
                                "; seus retornos não foram gravados.");
      continue;
    }
    const TnIdentidade id{empresa_, ds->Fields(0).Valor().ComoInt64(), ds->Fields(1).ComoString()};
    const std::string recibo = evento.Filho("retornoEvento")
                                   .Filho("eSocial")
                                   .Filho("retornoEvento")
                                   .Filho("recibo")
                                   .ValorFilho("nrRecibo");
    for (const TnNoXmlRetorno& tot : evento.Filhos()) {
      if (tot.Nome() != "tot") continue;
      const std::string tipo = tot.Atributo("tipo");
      const TnEventoRetornoLeiaute* leiaute = EventoRetornoLeiaute(tipo);
      if (!leiaute) {
        resultado.erros.push_back(DescreverControleEventoRetorno(id, tipo) + ": retorno não gravado por este sistema.");
        continue;
      }
      try {
        const std::string totalizador = tot.Filho("eSocial").Xml();
        ValidarXMLEvento(TnContextoHost::Atual(), totalizador);
        TneSocialXmlRetorno doc;
        doc.LoadXML(totalizador);
        const TnNoXmlRetorno raiz = doc.PegarNode("eSocial." + std::string(leiaute->elemento));
        if (!raiz) throw EnValidacaoXML("O totalizador não traz o elemento " + std::string(leiaute->elemento) + ".");
        const std::string idRetorno = raiz.Atributo("Id");
        EmTransacao(conexao_, [&] {
          RemoverAnteriores(conexao_, *leiaute, id, idRetorno);
          conexao_.Executar(
              "INSERT INTO ESOCIALEVENTORETORNO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, IDEVENTO, RECIBO) "
              "VALUES (:E, :T, :V, :I, :R)",
              {{"E", id.empresa}, {"T", id.transacao}, {"V", id.evento}, {"I", idRetorno},
               {"R", recibo.empty() ? TnValor() : TnValor(recibo)}});
          TnGravacaoRetorno(conexao_, *leiaute, {id, leiaute->porRetorno ? idRetorno : std::string()}).Gravar(raiz);
        });
        ++resultado.gravados;
      } catch (const std::exception& e) {
        resultado.erros.push_back(DescreverControleEventoRetorno(id, tipo) + ": " + e.what());
      }
    }
  }
  return resultado;
}

}  // namespace bookkeeping
