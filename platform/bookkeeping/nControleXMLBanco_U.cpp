#include "nControleXMLBanco_U.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "nEmTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

std::string TnControleXMLBanco::NomeArquivo() const {
  return evento + "_" + std::to_string(codigoEmpresa) + "_" + std::to_string(codigoTransacao) +
         (coluna == TnColunaXML::Retorno ? "_XMLRETORNO.xml" : "_XML.xml");
}

std::string TnControleXMLBanco::ExportarXML() const {
  const std::string xml = LerXMLTransacao(conexao_, codigoEmpresa, codigoTransacao, coluna);
  const std::string caminho = (std::filesystem::path(pasta) / NomeArquivo()).string();
  {
    std::ofstream arquivo(caminho, std::ios::binary | std::ios::trunc);
    arquivo << xml;
    if (!arquivo) throw std::runtime_error("Não foi possível gravar o arquivo " + caminho + ".");
  }
  if (abrir) OferecerArquivo(NomeArquivo(), xml, "text/xml");
  return caminho;
}

void TneSocialControleDB::GravarTransacaoSoXML(int codigoEmpresa, std::int64_t codigoTransacao,
                                               const std::string& xml) {
  if (ApararEspacos(xml).empty()) throw std::invalid_argument("O XML informado está vazio; nada foi gravado.");
  const bool existe = !conexao_
                           .Abrir("SELECT 1 FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND "
                                  "CODIGOESOCIALTRANSACAO = :T",
                                  {{"E", codigoEmpresa}, {"T", codigoTransacao}}, 1)
                           ->IsEmpty();
  if (!existe)
    throw std::invalid_argument("A transação " + std::to_string(codigoTransacao) + " não existe na empresa " +
                                std::to_string(codigoEmpresa) + "; nada foi gravado.");
  EmTransacao(conexao_, [&] { GravarXMLTransacao(conexao_, codigoEmpresa, codigoTransacao, xml); });
}

}  // namespace bookkeeping
