#include "nImpXMLTabelasEvento_U.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <stdexcept>

#include "nImpXMLEstagio_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nTextoColuna_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

std::string Maiusculas(std::string_view texto) {
  std::string s(texto);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Prefixo(std::string_view numero) { return "XML" + std::string(numero); }

// One row being filled: its table and the values by column.
struct TnLinhaXML {
  const TnTabelaDef* tabela = nullptr;
  std::map<std::string, TnValor> valores;
};

class TnColetor {
 public:
  TnColetor(const TnDicionario& dic, std::string_view numero) {
    for (const std::string& nome : TabelasXMLProprias(numero))
      if (nome.rfind(Prefixo(numero), 0) == 0) grupos_.emplace(nome.substr(3 + numero.size()), &dic.PegarTabela(nome));
  }
  const TnTabelaDef* TabelaDoGrupo(std::string_view grupo) const {
    auto it = grupos_.find(Maiusculas(grupo));
    return it == grupos_.end() ? nullptr : it->second;
  }
  // The group's fields into its row, its own groups into rows of theirs.
  void Coletar(const TnNoXmlRetorno& no, std::size_t linha) {
    for (const TnNoXmlRetorno& filho : no.Filhos()) {
      if (filho.Filhos().empty()) {
        Campo(linha, filho.Nome(), filho.Valor());
      } else if (const TnTabelaDef* tabela = TabelaDoGrupo(filho.Nome()); tabela && tabela != linhas_[0].tabela) {
        linhas_.push_back({tabela, {}});
        const std::size_t nova = linhas_.size() - 1;
        if (tabela->Coluna("SEQ")) linhas_[nova].valores["SEQ"] = TnValor(++seqs_[tabela->nome]);
        Coletar(filho, nova);
      } else {
        Coletar(filho, linha);
      }
    }
  }
  std::vector<TnLinhaXML>& Linhas() { return linhas_; }

 private:
  void Campo(std::size_t linha, std::string_view nome, const std::string& texto) {
    // The receipt a rectification names is the event's RECIBO; NRRECIBO is
    // the receipt of its own processing.
    std::string coluna = Maiusculas(nome);
    if (coluna == "NRRECIBO") coluna = "RECIBO";
    TnLinhaXML& l = linhas_[linha];
    const TnColunaDef* def = l.tabela->Coluna(coluna);
    if (!def || l.valores.count(coluna)) return;
    l.valores[coluna] = ValorDaColuna(*def, texto);
  }

  std::map<std::string, const TnTabelaDef*> grupos_;
  std::vector<TnLinhaXML> linhas_;
  std::map<std::string, std::int32_t> seqs_;
};

TnParametros ChaveEvento(int codigoEmpresa, std::string_view idEvento) {
  return TnParametros{{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(codigoEmpresa))},
                      {"IDEVENTO", TnValor(std::string(idEvento))}};
}

}  // namespace

TnValor ValorDaColuna(const TnColunaDef& coluna, const std::string& texto) {
  if (texto.empty()) return TnValor::Nulo();
  const auto invalido = [&] {
    return std::invalid_argument("Valor \"" + texto + "\" inválido para " + coluna.nome + ".");
  };
  switch (coluna.tipo.tipo) {
    case TnTipoCampo::SmallInt:
    case TnTipoCampo::Integer:
    case TnTipoCampo::LargeInt: {
      std::size_t usados = 0;
      long long v = 0;
      try {
        v = std::stoll(texto, &usados);
      } catch (const std::exception&) {
        throw invalido();
      }
      if (usados != texto.size()) throw invalido();
      if (coluna.tipo.tipo == TnTipoCampo::SmallInt) return TnValor(static_cast<std::int16_t>(v));
      if (coluna.tipo.tipo == TnTipoCampo::Integer) return TnValor(static_cast<std::int32_t>(v));
      return TnValor(static_cast<std::int64_t>(v));
    }
    case TnTipoCampo::Date: {
      if (auto d = TnData::LerISO(texto)) return TnValor(*d);
      if (auto d = TnData::LerISO(texto + "-01")) return TnValor(*d);
      throw invalido();
    }
    case TnTipoCampo::TimeStamp: {
      if (auto d = TnDataHora::Ler(texto)) return TnValor(*d);
      throw invalido();
    }
    case TnTipoCampo::String:
    case TnTipoCampo::FixedChar:
      return TnValor(coluna.tipo.tamanho > 0 ? CortarCaracteresUTF8(texto, coluna.tipo.tamanho) : texto);
    case TnTipoCampo::Memo:
      return TnValor(texto);
    default:
      if (auto d = TnDecimal::LerMaquina(texto)) return TnValor(*d);
      throw invalido();
  }
}

void InserirValores(TnDMConexao& conexao, std::string_view tabela, const std::map<std::string, TnValor>& valores) {
  std::string colunas;
  std::string parametros;
  TnParametros p;
  for (const auto& [coluna, valor] : valores) {
    colunas += (colunas.empty() ? "" : ", ") + coluna;
    parametros += (parametros.empty() ? ":" : ", :") + coluna;
    p.Adicionar(coluna, valor);
  }
  conexao.Executar("INSERT INTO " + std::string(tabela) + " (" + colunas + ") VALUES (" + parametros + ")", p);
}

void InserirLinhaDoEvento(TnDMConexao& conexao, const TnTabelaDef& tabela,
                          const std::map<std::string, TnValor>& valores, std::string_view codigo) {
  for (const TnColunaDef& c : tabela.colunas)
    if (c.obrigatorio && !valores.count(c.nome))
      throw std::invalid_argument("O evento " + std::string(codigo) + " não informa " + c.nome + " (" + tabela.nome +
                                  ").");
  InserirValores(conexao, tabela.nome, valores);
}

TnValor ProximoSeqDaEmpresa(TnDMConexao& conexao, const TnTabelaDef& tabela, int codigoEmpresa) {
  auto ds = conexao.Abrir("SELECT MAX(SEQ) AS ULTIMA FROM " + tabela.nome + " WHERE CODIGOEMPRESA = :E",
                          TnParametros{{"E", TnValor(static_cast<std::int16_t>(codigoEmpresa))}});
  const TnField& ultima = ds->FieldByName("ULTIMA");
  return ValorDaColuna(*tabela.Coluna("SEQ"), std::to_string(ultima.EhNulo() ? 1 : ultima.ComoInteger() + 1));
}

std::string TnEventoImportado::Numero() const {
  std::string n;
  for (char c : codigo)
    if (std::isdigit(static_cast<unsigned char>(c))) n += c;
  return n;
}

TnNoXmlRetorno NoNoCaminho(TnNoXmlRetorno no, std::string_view caminho) {
  while (!caminho.empty() && no) {
    const std::size_t ponto = caminho.find('.');
    no = no.Filho(caminho.substr(0, ponto));
    caminho = ponto == std::string_view::npos ? std::string_view() : caminho.substr(ponto + 1);
  }
  return no;
}

std::string ValorNoCaminho(const TnNoXmlRetorno& no, std::string_view caminho) {
  const TnNoXmlRetorno achado = NoNoCaminho(no, caminho);
  return achado ? achado.Valor() : std::string();
}

std::string TnEventoImportado::Valor(std::string_view caminho) const { return ValorNoCaminho(evento, caminho); }

std::vector<std::string> TabelasXMLProprias(std::string_view numero) {
  // Events staged whole into one table of their own.
  if (numero == "2230") return {"IMPXMLAFASTAMENTORELAC"};
  const std::string prefixo = Prefixo(numero);
  std::vector<std::string> nomes;
  for (const TnTabelaDef& t : TnDicionario::Instancia()->Tabelas())
    if (t.nome.rfind(prefixo, 0) == 0 && t.Coluna("IDEVENTO") && t.Coluna("CODIGOEMPRESA")) nomes.push_back(t.nome);
  // The event's table (the one with the receipts) first.
  std::stable_partition(nomes.begin(), nomes.end(), [](const std::string& nome) {
    return TnDicionario::Instancia()->PegarTabela(nome).Coluna("SEQIMPORTACAO") != nullptr;
  });
  return nomes;
}

std::vector<std::string> TabelasXMLDoEvento(std::string_view numero) {
  std::vector<std::string> nomes = TabelasXMLProprias(numero);
  if (!nomes.empty()) return nomes;
  for (const TnEstagioDef* def : EstagiosDoEvento(numero))
    if (std::find(nomes.begin(), nomes.end(), def->tabela) == nomes.end()) nomes.push_back(def->tabela);
  return nomes;
}

bool EventoJaImportado(TnDMConexao& conexao, const TnEventoImportado& evento) {
  if (!conexao
           .Abrir("SELECT IDEVENTO FROM IMPXMLEVENTOSUBSTITUIDO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
                  "IDEVENTO = :IDEVENTO",
                  ChaveEvento(evento.codigoEmpresa, evento.id))
           ->IsEmpty())
    return true;
  const std::vector<std::string> tabelas = TabelasXMLDoEvento(evento.Numero());
  if (tabelas.empty()) return false;
  return !conexao
              .Abrir("SELECT IDEVENTO FROM " + tabelas.front() +
                         " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND IDEVENTO = :IDEVENTO",
                     ChaveEvento(evento.codigoEmpresa, evento.id))
              ->IsEmpty();
}

void GravarTabelasXML(TnDMConexao& conexao, const TnEventoImportado& evento) {
  const std::shared_ptr<const TnDicionario> dic = TnDicionario::Instancia();
  const std::vector<std::string> tabelas = TabelasXMLProprias(evento.Numero());
  if (tabelas.empty()) throw std::logic_error("O evento " + evento.codigo + " não tem tabelas de importação.");
  TnColetor coletor(*dic, evento.Numero());
  coletor.Linhas().push_back({&dic->PegarTabela(tabelas.front()), {}});
  coletor.Coletar(evento.evento, 0);
  TnLinhaXML& principal = coletor.Linhas().front();
  const auto meta = [&](const char* coluna, TnValor valor) {
    if (principal.tabela->Coluna(coluna)) principal.valores[coluna] = std::move(valor);
  };
  if (!evento.nrRecibo.empty()) meta("NRRECIBO", TnValor(evento.nrRecibo));
  meta("ESOCIALVERSAO", TnValor(static_cast<std::int16_t>(EnumToValue(kVersaoLeiauteAtual))));
  meta("SEQIMPORTACAO", TnValor(evento.seqImportacao));
  meta("DTHORAPROCESSAMENTO", TnValor(evento.processamento));
  meta("EVENTO", TnValor(evento.codigo));
  for (TnLinhaXML& linha : coletor.Linhas()) {
    linha.valores["CODIGOEMPRESA"] = TnValor(static_cast<std::int16_t>(evento.codigoEmpresa));
    linha.valores["IDEVENTO"] = TnValor(evento.id);
    InserirLinhaDoEvento(conexao, *linha.tabela, linha.valores, evento.codigo);
  }
}

void ExcluirEventoImportado(TnDMConexao& conexao, int codigoEmpresa, std::string_view numero,
                            std::string_view idEvento, std::string_view substituto) {
  InserirValores(conexao, "IMPXMLEVENTOSUBSTITUIDO",
                 {{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(codigoEmpresa))},
                  {"IDEVENTO", TnValor(std::string(idEvento))},
                  {"SUBSTITUTO", TnValor(std::string(substituto))}});
  std::vector<std::string> tabelas = TabelasXMLDoEvento(numero);
  for (const TnTabelaDef& t : TnDicionario::Instancia()->Tabelas())
    if (t.nome.rfind("IMPXML", 0) == 0 && t.nome != "IMPXMLEVENTOSUBSTITUIDO" && t.Coluna("IDEVENTO") &&
        t.Coluna("CODIGOEMPRESA"))
      tabelas.push_back(t.nome);
  // Details before their events.
  for (auto it = tabelas.rbegin(); it != tabelas.rend(); ++it)
    conexao.Executar("DELETE FROM " + *it + " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND IDEVENTO = :IDEVENTO",
                     ChaveEvento(codigoEmpresa, idEvento));
}

TnValor ValorGravado(TnDMConexao& conexao, int codigoEmpresa, std::string_view numero, std::string_view idEvento,
                     std::string_view coluna) {
  const std::shared_ptr<const TnDicionario> dic = TnDicionario::Instancia();
  for (const std::string& tabela : TabelasXMLDoEvento(numero)) {
    if (!dic->PegarTabela(tabela).Coluna(coluna)) continue;
    auto ds = conexao.Abrir("SELECT " + std::string(coluna) + " AS VALOR FROM " + tabela +
                                " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND IDEVENTO = :IDEVENTO",
                            ChaveEvento(codigoEmpresa, idEvento));
    for (ds->First(); !ds->Eof(); ds->Next())
      if (!ds->FieldByName("VALOR").EhNulo()) return ds->FieldByName("VALOR").Valor();
  }
  return TnValor::Nulo();
}

std::string IdEventoDoRecibo(TnDMConexao& conexao, int codigoEmpresa, std::string_view numero,
                             std::string_view nrRecibo) {
  const std::vector<std::string> tabelas = TabelasXMLDoEvento(numero);
  if (tabelas.empty() || nrRecibo.empty()) return {};
  auto ds = conexao.Abrir("SELECT IDEVENTO FROM " + tabelas.front() +
                              " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND NRRECIBO = :NRRECIBO",
                          TnParametros{{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(codigoEmpresa))},
                                       {"NRRECIBO", TnValor(std::string(nrRecibo))}});
  return ds->IsEmpty() ? std::string() : ds->FieldByName("IDEVENTO").ComoString();
}

}  // namespace corvane
