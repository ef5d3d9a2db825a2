#include "nCompactacaoXML_U.h"

#include <zlib.h>

#include <array>
#include <cctype>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

constexpr std::string_view kAlfabeto = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string CodificarBase64(std::string_view bytes) {
  std::string saida;
  saida.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                       static_cast<unsigned char>(bytes[i + 2]);
    for (int s = 18; s >= 0; s -= 6) saida += kAlfabeto[(v >> s) & 63];
  }
  const std::size_t resto = bytes.size() - i;
  if (resto > 0) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (resto == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    saida += kAlfabeto[(v >> 18) & 63];
    saida += kAlfabeto[(v >> 12) & 63];
    saida += resto == 2 ? kAlfabeto[(v >> 6) & 63] : '=';
    saida += '=';
  }
  return saida;
}

std::array<int, 256> TabelaBase64() {
  std::array<int, 256> t{};
  t.fill(-1);
  for (std::size_t i = 0; i < kAlfabeto.size(); ++i) t[static_cast<unsigned char>(kAlfabeto[i])] = static_cast<int>(i);
  return t;
}

[[noreturn]] void FalharFormato() {
  throw EnCompactacaoXML("O XML armazenado não está no formato compactado esperado.");
}

std::string DecodificarBase64(std::string_view texto) {
  static const std::array<int, 256> tabela = TabelaBase64();
  std::string saida;
  saida.reserve(texto.size() / 4 * 3);
  unsigned acumulado = 0;
  int bits = 0;
  bool fim = false;
  for (char c : texto) {
    if (std::isspace(static_cast<unsigned char>(c))) continue;  // values pasted with line breaks
    if (c == '=') { fim = true; continue; }
    const int v = tabela[static_cast<unsigned char>(c)];
    if (v < 0 || fim) FalharFormato();
    acumulado = (acumulado << 6) | static_cast<unsigned>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      saida += static_cast<char>((acumulado >> bits) & 0xFF);
    }
  }
  return saida;
}

std::string Deflate(std::string_view texto) {
  uLongf tamanho = compressBound(static_cast<uLong>(texto.size()));
  std::string saida(tamanho, '\0');
  if (compress2(reinterpret_cast<Bytef*>(saida.data()), &tamanho, reinterpret_cast<const Bytef*>(texto.data()),
                static_cast<uLong>(texto.size()), Z_BEST_SPEED) != Z_OK)
    throw EnCompactacaoXML("Não foi possível compactar o XML.");
  saida.resize(tamanho);
  return saida;
}

std::string Inflate(std::string_view bytes) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) throw EnCompactacaoXML("Não foi possível descompactar o XML.");
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  std::string saida;
  std::array<char, 65536> bloco;
  int rc = Z_OK;
  while (rc == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(bloco.data());
    z.avail_out = static_cast<uInt>(bloco.size());
    rc = inflate(&z, Z_NO_FLUSH);
    saida.append(bloco.data(), bloco.size() - z.avail_out);
    if (rc == Z_BUF_ERROR && z.avail_in == 0) break;  // truncated input
  }
  inflateEnd(&z);
  if (rc != Z_STREAM_END) FalharFormato();
  return saida;
}

bool EhXMLPlano(std::string_view texto) {
  for (char c : texto) {
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    return c == '<';
  }
  return false;
}

const char* NomeColuna(TnColunaXML coluna) { return coluna == TnColunaXML::Envio ? "XML" : "XMLRETORNO"; }

TnParametros ChaveXML(int codigoEmpresa, std::int64_t codigoTransacao) {
  return TnParametros{{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGOESOCIALTRANSACAO", TnValor(codigoTransacao)}};
}

constexpr std::string_view kCondicaoChave = " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO";

void GravarPrimeiroPedaco(TnDMConexao& conexao, TnColunaXML coluna, const TnParametros& chave,
                          const std::string& pedaco) {
  TnParametros p = chave;
  p.Adicionar("PEDACO", pedaco);
  if (conexao.Executar(SqlSubstituirPedacoXML(coluna), p) > 0) return;
  conexao.Executar("INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, " + std::string(NomeColuna(coluna)) +
                       ") VALUES (:CODIGOEMPRESA, :CODIGOESOCIALTRANSACAO, :PEDACO)",
                   p);
}

void AcrescentarPedaco(TnDMConexao& conexao, TnColunaXML coluna, const TnParametros& chave, const std::string& pedaco) {
  TnParametros p = chave;
  p.Adicionar("PEDACO", pedaco);
  conexao.Executar(SqlAcrescentarPedacoXML(conexao.PegarTipoCon(), coluna), p);
}

}  // namespace

std::string SqlSubstituirPedacoXML(TnColunaXML coluna) {
  return "UPDATE ESOCIALXML SET " + std::string(NomeColuna(coluna)) + " = :PEDACO" + std::string(kCondicaoChave);
}

std::string SqlAcrescentarPedacoXML(int tipoCon, TnColunaXML coluna) {
  const std::string nome = NomeColuna(coluna);
  // A text parameter is limited to 8191 characters on Firebird; a blob is not.
  const std::string parametro =
      tipoCon == 0 ? "CAST(:PEDACO AS BLOB SUB_TYPE TEXT CHARACTER SET UTF8)" : "CAST(:PEDACO AS TEXT)";
  return "UPDATE ESOCIALXML SET " + nome + " = " + nome + " || " + parametro + std::string(kCondicaoChave);
}

std::string CompactarXML(std::string_view xml) {
  if (xml.empty()) return {};
  return CodificarBase64(Deflate(xml));
}

std::string DescompactarXML(std::string_view armazenado) {
  if (armazenado.empty() || EhXMLPlano(armazenado)) return std::string(armazenado);
  return Inflate(DecodificarBase64(armazenado));
}

std::vector<std::string> DividirEmPedacos(std::string_view texto, std::size_t tamanho) {
  std::vector<std::string> pedacos;
  for (std::size_t i = 0; i < texto.size(); i += tamanho) pedacos.emplace_back(texto.substr(i, tamanho));
  return pedacos;
}

void GravarXMLEmPedacos(TnDMConexao& conexao, int codigoEmpresa, std::int64_t codigoTransacao,
                        std::string_view compactado, TnColunaXML coluna) {
  const std::vector<std::string> pedacos = DividirEmPedacos(compactado);
  if (pedacos.empty()) return;
  const TnParametros chave = ChaveXML(codigoEmpresa, codigoTransacao);
  GravarPrimeiroPedaco(conexao, coluna, chave, pedacos.front());
  for (std::size_t i = 1; i < pedacos.size(); ++i) AcrescentarPedaco(conexao, coluna, chave, pedacos[i]);
}

void GravarXMLTransacao(TnDMConexao& conexao, int codigoEmpresa, std::int64_t codigoTransacao, std::string_view xml,
                        TnColunaXML coluna) {
  GravarXMLEmPedacos(conexao, codigoEmpresa, codigoTransacao, CompactarXML(xml), coluna);
}

std::string LerXMLTransacao(TnDMConexao& conexao, int codigoEmpresa, std::int64_t codigoTransacao,
                            TnColunaXML coluna) {
  const TnValor v = PegarValorCampo(conexao, "ESOCIALXML", NomeColuna(coluna),
                                    "CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO",
                                    ChaveXML(codigoEmpresa, codigoTransacao));
  return v.EhNulo() ? std::string() : DescompactarXML(v.ComoString());
}

}  // namespace bookkeeping
