#pragma once
// The stored form of event XML (ESOCIALXML.XML and XMLRETORNO): the text
// deflated with zlib and written as Base64, so that it is plain ASCII and
// about a third of the XML. Stored values are written in pieces of 10000
// characters: the first replaces the column, each further one appends.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace bookkeeping {

// A stored value that is neither plain XML nor our compressed form.
class EnCompactacaoXML : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Exact inverses: DescompactarXML(CompactarXML(x)) == x for every text.
// The empty text stays empty; plain XML (a value starting with '<' after
// blanks) passes DescompactarXML unchanged.
std::string CompactarXML(std::string_view xml);
std::string DescompactarXML(std::string_view armazenado);

inline constexpr std::size_t kTamanhoPedacoXML = 10000;

// Consecutive pieces of `tamanho` characters, the last one shorter; none for
// the empty text.
std::vector<std::string> DividirEmPedacos(std::string_view texto, std::size_t tamanho = kTamanhoPedacoXML);

// The ESOCIALXML columns a value is stored in.
enum class TnColunaXML { Envio, Retorno };

// The statements of the pieces, values :CODIGOEMPRESA,
// :CODIGOESOCIALTRANSACAO and :PEDACO: the first piece replaces the column,
// each further one is appended (the engine's type for a long text).
std::string SqlSubstituirPedacoXML(TnColunaXML coluna = TnColunaXML::Envio);
std::string SqlAcrescentarPedacoXML(int tipoCon, TnColunaXML coluna = TnColunaXML::Envio);

// Stores an already compressed value into the transaction's ESOCIALXML row
// on the connection (inside the caller's transaction, when one is open):
// the first piece replaces the column (creating the row when missing), the
// others append. An empty value writes nothing.
void GravarXMLEmPedacos(fw::TnDMConexao& conexao, int codigoEmpresa, std::int64_t codigoTransacao,
                        std::string_view compactado, TnColunaXML coluna = TnColunaXML::Envio);
// Compresses the plain XML and stores it as above.
void GravarXMLTransacao(fw::TnDMConexao& conexao, int codigoEmpresa, std::int64_t codigoTransacao,
                        std::string_view xml, TnColunaXML coluna = TnColunaXML::Envio);
// The stored value decompressed; empty without a row or a value.
std::string LerXMLTransacao(fw::TnDMConexao& conexao, int codigoEmpresa, std::int64_t codigoTransacao,
                            TnColunaXML coluna = TnColunaXML::Envio);

}  // namespace bookkeeping
