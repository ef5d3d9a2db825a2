#include "nListaeSocialOcorrencias_U.h"

#include <charconv>

#include "nEmTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

// The columns' sizes; a longer text from the service is cut, never refused.
constexpr std::size_t kTamanhoCodigo = 15;
constexpr std::size_t kTamanhoDescricao = 1000;
constexpr std::size_t kTamanhoLocalizacao = 250;
constexpr std::size_t kTamanhoMensagem = 1000;

// Cut at a character boundary of the UTF-8 text.
std::string CortarListaeSocialOcorrencias(const std::string& texto, std::size_t tamanho) {
  if (texto.size() <= tamanho) return texto;
  std::size_t fim = tamanho;
  while (fim > 0 && (static_cast<unsigned char>(texto[fim]) & 0xC0) == 0x80) --fim;
  return texto.substr(0, fim);
}

bool Numero(const std::string& texto, std::int64_t& valor) {
  const char* fim = texto.data() + texto.size();
  const auto r = std::from_chars(texto.data(), fim, valor);
  return !texto.empty() && r.ec == std::errc() && r.ptr == fim;
}

constexpr const char* kSqlInserirOcorrenciaLista =
    "INSERT INTO ESOCIALTRANSACAORETORNO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOOCORRENCIA, SEQ, TIPO, "
    "DESCRICAO, LOCALIZACAO, MENSAGEMUSUARIO) VALUES (:CODIGOEMPRESA, :CODIGOESOCIALTRANSACAO, :CODIGO, :SEQ, "
    ":TIPO, :DESCRICAO, :LOCALIZACAO, :MENSAGEM)";
constexpr const char* kSqlExcluirOcorrenciasLista =
    "DELETE FROM ESOCIALTRANSACAORETORNO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO";

TnParametros ValoresOcorrenciaLista(const TneSocialOcorrencia& o, int codigoEmpresa, std::int64_t codigoTransacao, int seq) {
  return {{"CODIGOEMPRESA", codigoEmpresa},
          {"CODIGOESOCIALTRANSACAO", codigoTransacao},
          {"CODIGO", CortarListaeSocialOcorrencias(o.codigo, kTamanhoCodigo)},
          {"SEQ", seq},
          {"TIPO", o.tipo},
          {"DESCRICAO", CortarListaeSocialOcorrencias(o.descricao, kTamanhoDescricao)},
          {"LOCALIZACAO", CortarListaeSocialOcorrencias(o.localizacao, kTamanhoLocalizacao)},
          {"MENSAGEM", CortarListaeSocialOcorrencias(o.mensagem, kTamanhoMensagem)}};
}

}  // namespace

void TnListaeSocialOcorrencias::MontarSqlGravarOcorrencias(TBlockCommand& bloco) const {
  std::int64_t anterior = 0;
  bool primeira = true;
  int seq = 0;
  for (const auto& o : itens_) {
    if (primeira || o.codigoTransacao != anterior) {
      const int empresa = o.codigoEmpresa ? o.codigoEmpresa : codigoEmpresa_;
      bloco.Adicionar(kSqlExcluirOcorrenciasLista,
                      {{"CODIGOEMPRESA", empresa}, {"CODIGOESOCIALTRANSACAO", TnValor(o.codigoTransacao)}});
      anterior = o.codigoTransacao;
      primeira = false;
      seq = 0;
    }
    bloco.Adicionar(kSqlInserirOcorrenciaLista,
                    ValoresOcorrenciaLista(o, o.codigoEmpresa ? o.codigoEmpresa : codigoEmpresa_, o.codigoTransacao, ++seq));
  }
}

std::vector<TneSocialOcorrencia> TnListaeSocialOcorrencias::DaTransacao(std::int64_t codigoTransacao) const {
  std::vector<TneSocialOcorrencia> r;
  for (const auto& o : itens_)
    if (o.codigoTransacao == codigoTransacao) r.push_back(o);
  return r;
}

int TnListaeSocialOcorrencias::PegarStatusTransacaoPelaOcorrencias(TnDMConexao& conexao,
                                                                  std::int64_t codigoTransacao) const {
  for (const auto& o : itens_) {
    std::int64_t codigo = 0;
    if (o.codigoTransacao != codigoTransacao || !Numero(o.codigo, codigo)) continue;
    auto linha = conexao.Abrir(
        "SELECT STATUSTRANSACAOESOCIAL FROM MENSAGEMSISTEMAESOCIAL WHERE CODIGOMSGSISTEMAESOCIAL = :CODIGO",
        {{"CODIGO", codigo}});
    if (!linha->Eof()) return linha->Fields(0).Valor().ComoInteger();
  }
  return kStatusSemOpiniao;
}

void TnListaeSocialOcorrencias::GravarOcorrenciasTransacao(TnDMConexao& conexao, int codigoEmpresa,
                                                          std::int64_t codigoTransacao) const {
  EmTransacao(conexao, [&] {
    conexao.Executar(kSqlExcluirOcorrenciasLista,
                     {{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGOESOCIALTRANSACAO", codigoTransacao}});
    int seq = 0;
    for (const auto& o : itens_) {
      if (o.codigoTransacao != codigoTransacao) continue;
      conexao.Executar(kSqlInserirOcorrenciaLista, ValoresOcorrenciaLista(o, codigoEmpresa, codigoTransacao, ++seq));
    }
  });
}

// ---- The steps' statements: the rows of the transactions the condition on
// T (ESOCIALTRANSACAO) picks, :CODIGOEMPRESA and :CODIGO its values.

namespace {

constexpr const char* kCodigoOcorrenciaErro = "0";
constexpr const char* kCondicaoTransacao = "T.CODIGOESOCIALTRANSACAO = :CODIGO";
constexpr const char* kCondicaoEventosLote = "T.CODIGOESOCIALTRANSACAOLOTE = :CODIGO";

}  // namespace

void TnListaeSocialOcorrencias::ExcluirOcorrenciasDe(TBlockCommand& bloco, const char* condicao,
                                                     std::int64_t codigo) const {
  bloco.Adicionar(std::string("DELETE FROM ESOCIALTRANSACAORETORNO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
                              "CODIGOESOCIALTRANSACAO IN (SELECT T.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO T "
                              "WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA AND ") +
                      condicao + ")",
                  {{"CODIGOEMPRESA", codigoEmpresa_}, {"CODIGO", TnValor(codigo)}});
}

void TnListaeSocialOcorrencias::InserirErroDe(TBlockCommand& bloco, const char* condicao, std::int64_t codigo,
                                              const std::string& mensagem) const {
  bloco.Adicionar(
      std::string("INSERT INTO ESOCIALTRANSACAORETORNO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOOCORRENCIA, "
                  "SEQ, TIPO, DESCRICAO, MENSAGEMUSUARIO) SELECT T.CODIGOEMPRESA, T.CODIGOESOCIALTRANSACAO, "
                  "CAST(:CODIGOOCORRENCIA AS VARCHAR(15)), 1, CAST(:TIPO AS INTEGER), "
                  "CAST(:DESCRICAO AS VARCHAR(1000)), CAST(:MENSAGEM AS VARCHAR(1000)) FROM ESOCIALTRANSACAO T "
                  "WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA AND ") +
          condicao,
      {{"CODIGOOCORRENCIA", std::string(kCodigoOcorrenciaErro)},
       {"TIPO", kTipoOcorrenciaErro},
       {"DESCRICAO", CortarListaeSocialOcorrencias(mensagem, kTamanhoDescricao)},
       {"MENSAGEM", CortarListaeSocialOcorrencias(mensagem, kTamanhoMensagem)},
       {"CODIGOEMPRESA", codigoEmpresa_},
       {"CODIGO", TnValor(codigo)}});
}

void TnListaeSocialOcorrencias::MontarSqlExcluirOcorrencias(TBlockCommand& bloco) const {
  ExcluirOcorrenciasDe(bloco, kCondicaoTransacao, codigoTransacao_);
}

void TnListaeSocialOcorrencias::MontarSqlInserirOcorrenciaErro(TBlockCommand& bloco, const std::string& mensagem) const {
  InserirErroDe(bloco, kCondicaoTransacao, codigoTransacao_, mensagem);
}

void TnListaeSocialOcorrencias::MontarSqlExcluirOcorrenciasLote(TBlockCommand& bloco) const {
  ExcluirOcorrenciasDe(bloco, kCondicaoTransacao, codigoTransacaoLote_);
}

void TnListaeSocialOcorrencias::MontarSqlFalhaLote(TBlockCommand& bloco, const std::string& mensagem,
                                                   bool eventos) const {
  if (eventos) {
    MontarSqlExcluirOcorrenciasEventosLote(bloco);
    MontarSqlInserirOcorrenciaErroEventosLote(bloco, mensagem);
  }
  MontarSqlExcluirOcorrenciasLote(bloco);
  MontarSqlInserirOcorrenciaErroLote(bloco, mensagem);
}

void TnListaeSocialOcorrencias::MontarSqlInserirOcorrenciaErroLote(TBlockCommand& bloco,
                                                                  const std::string& mensagem) const {
  InserirErroDe(bloco, kCondicaoTransacao, codigoTransacaoLote_, mensagem);
}

void TnListaeSocialOcorrencias::MontarSqlExcluirOcorrenciasEventosLote(TBlockCommand& bloco) const {
  ExcluirOcorrenciasDe(bloco, kCondicaoEventosLote, codigoTransacaoLote_);
}

void TnListaeSocialOcorrencias::MontarSqlInserirOcorrenciaErroEventosLote(TBlockCommand& bloco,
                                                                         const std::string& mensagem) const {
  InserirErroDe(bloco, kCondicaoEventosLote, codigoTransacaoLote_, mensagem);
}

}  // namespace bookkeeping
