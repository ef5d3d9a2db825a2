// The demo company's import run over the sample event files, with its log.
#include "nDemoImpXML_U.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "nAmostrasImpXML_U.h"
#include "nRuvOImpXMLExecutar_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/modules/nPastaTemporaria_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr int kEmpresaDemoImpXML = 1;

}  // namespace

std::string ImportarXMLDemonstracao(TnDMConexao& conexao) {
  if (!conexao.Abrir("SELECT SEQUENCIA FROM LOGEXECIMPORTACAOXML WHERE CODIGOEMPRESA = 1")->IsEmpty()) return {};
  const std::filesystem::path pasta = PastaTemporariaAtual() / "ImportacaoXMLDemo";
  std::filesystem::remove_all(pasta);
  std::filesystem::create_directories(pasta);
  for (const TnAmostraImpXML& a : AmostrasImpXML()) std::ofstream(pasta / a.nome, std::ios::binary) << a.conteudo;
  TnAviso avisos;
  TnRuvOImpXMLExecutar importador(conexao);
  importador.SetCodigoEmpresa(kEmpresaDemoImpXML)->SetOrigem(kOrigemArquivosLocal)->SetDiretorio(pasta.string());
  importador.SetAvisos(avisos)->Executar();
  std::filesystem::remove_all(pasta);
  if (avisos.TemErro()) throw std::runtime_error(avisos.ObterMensagensEmString("\n"));
  return "1 importação XML da empresa de demonstração (" + std::to_string(AmostrasImpXML().size()) + " arquivos)";
}

namespace {

const TnRegistroPassoDemo kPassoDemoImpXML({.nome = "Importação XML da empresa de demonstração",
                                      .ordem = 60,
                                      .executar = ImportarXMLDemonstracao});

}  // namespace
}  // namespace corvane
