#pragma once
// A transaction's stored XML as a file: the sent event (ESOCIALXML.XML) or
// its return (XMLRETORNO), decompressed, written into a folder under
// EVENTO_empresa_transacao_XML.xml / _XMLRETORNO.xml and, when asked, offered
// to the user through the session. And a hand-made XML stored as a
// transaction's event.
#include <cstdint>
#include <string>

#include "nCompactacaoXML_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace bookkeeping {

class TnControleXMLBanco {
 public:
  explicit TnControleXMLBanco(fw::TnDMConexao& conexao) : conexao_(conexao) {}

  int codigoEmpresa = 0;
  std::int64_t codigoTransacao = 0;
  std::string pasta;
  TnColunaXML coluna = TnColunaXML::Envio;
  std::string evento;  // EVENTO of the transaction
  bool abrir = false;  // offer the file written

  // The file's name: EVENTO_empresa_transacao_XML.xml (or _XMLRETORNO.xml).
  std::string NomeArquivo() const;
  // Writes the file (an empty one when the transaction has no stored value)
  // and answers its path; raises std::runtime_error naming the file when it
  // cannot be written.
  std::string ExportarXML() const;

 private:
  fw::TnDMConexao& conexao_;
};

class TneSocialControleDB {
 public:
  explicit TneSocialControleDB(fw::TnDMConexao& conexao) : conexao_(conexao) {}
  // Stores the text as the transaction's XML, compressed in pieces, all or
  // nothing. Raises std::invalid_argument for an empty text or a
  // transaction the company does not have.
  void GravarTransacaoSoXML(int codigoEmpresa, std::int64_t codigoTransacao, const std::string& xml);

 private:
  fw::TnDMConexao& conexao_;
};

}  // namespace bookkeeping
