#include "nListaeSocialOcorrencias_U.h"

#include <charconv>

#include "nEmTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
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

}  // namespace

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
    conexao.Executar(
        "DELETE FROM ESOCIALTRANSACAORETORNO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
        "CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO",
        {{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGOESOCIALTRANSACAO", codigoTransacao}});
    int seq = 0;
    for (const auto& o : itens_) {
      if (o.codigoTransacao != codigoTransacao) continue;
      conexao.Executar(
          "INSERT INTO ESOCIALTRANSACAORETORNO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOOCORRENCIA, SEQ, TIPO, "
          "DESCRICAO, LOCALIZACAO, MENSAGEMUSUARIO) VALUES (:CODIGOEMPRESA, :CODIGOESOCIALTRANSACAO, :CODIGO, :SEQ, "
          ":TIPO, :DESCRICAO, :LOCALIZACAO, :MENSAGEM)",
          {{"CODIGOEMPRESA", codigoEmpresa},
           {"CODIGOESOCIALTRANSACAO", codigoTransacao},
           {"CODIGO", CortarListaeSocialOcorrencias(o.codigo, kTamanhoCodigo)},
           {"SEQ", ++seq},
           {"TIPO", o.tipo},
           {"DESCRICAO", CortarListaeSocialOcorrencias(o.descricao, kTamanhoDescricao)},
           {"LOCALIZACAO", CortarListaeSocialOcorrencias(o.localizacao, kTamanhoLocalizacao)},
           {"MENSAGEM", CortarListaeSocialOcorrencias(o.mensagem, kTamanhoMensagem)}});
    }
  });
}

}  // namespace bookkeeping
