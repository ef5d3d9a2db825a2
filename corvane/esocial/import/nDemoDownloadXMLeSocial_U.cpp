// The demo company's download periods, one in each status: scheduled on
// "Importação Dados eSocial", moved on as the download service moves them,
// one concluded with intervention on its own screen; and one query of the
// central download scheduled on "Agendamento de Download".
#include "nDemoDownloadXMLeSocial_U.h"

#include <stdexcept>
#include <string>

#include "nRuvRepositorioDownloadEsocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr int kEmpresaDemoDownloadXMLeSocial = 1;

void Rodar(const char* classe, const std::vector<std::pair<const char*, std::string>>& valores) {
  TnSubProcesso processo(classe);
  for (const auto& [alias, texto] : valores) processo->DefinirParametro(alias, texto);
  if (!processo->ExecutarProcesso()) throw std::runtime_error(std::string(classe) + " não concluiu");
}

}  // namespace

std::string AgendarDownloadsXMLeSocialDemonstracao(TnDMConexao& conexao) {
  std::string feito;
  if (conexao.Abrir("SELECT CODIGO FROM DOWNLOADXMLESOCIAL WHERE CODIGOEMPRESA = 1")->IsEmpty()) {
    Rodar("TnRuvDPDownloadXMLeSocialConfig",
          {{"pCodigoEmpresa", std::to_string(kEmpresaDemoDownloadXMLeSocial)}, {"pDataInicial", "08/01/2018"}, {"pDataFinal", "31/05/2018"}});
    conexao.StartTransaction();
    try {
      const auto repositorio = TnRuvRepositorioDownloadEsocial::New();
      repositorio->RegistrarFila(2, kEmpresaDemoDownloadXMLeSocial, 1, 9002, TnStatusDownloadXMLeSocial::sProcessando);
      repositorio->RegistrarFila(3, kEmpresaDemoDownloadXMLeSocial, 2, 9003, TnStatusDownloadXMLeSocial::sVerificar);
      repositorio->AnotarFila(2, kEmpresaDemoDownloadXMLeSocial, "Certificado digital sem procuração para o empregador");
      repositorio->RegistrarFila(4, kEmpresaDemoDownloadXMLeSocial, 3, 9004, TnStatusDownloadXMLeSocial::sConcluido);
      repositorio->RegistrarFila(5, kEmpresaDemoDownloadXMLeSocial, 4, 9005, TnStatusDownloadXMLeSocial::sVerificar);
      conexao.Commit();
    } catch (...) {
      conexao.RollBack();
      throw;
    }
    Rodar("TnRuvDPDownloadXMLeSocialConcluidaIntervencao",
          {{"PEMPRESAORIGEM", std::to_string(kEmpresaDemoDownloadXMLeSocial)},
           {"PCODIGO", "5"},
           {"POBSERVACAO", "Arquivos baixados manualmente no Portal do eSocial"}});
    feito += "5 períodos de download XML eSocial da empresa de demonstração";
  }
  if (nFindClass("TnRuvDPImpXMLNovaConsulta") &&
      conexao.Abrir("SELECT CODIGO FROM IMPXMLCENTRALDOWNLOAD WHERE CODIGOEMPRESA = 1")->IsEmpty()) {
    Rodar("TnRuvDPImpXMLNovaConsulta",
          {{"pEmpresa", std::to_string(kEmpresaDemoDownloadXMLeSocial)}, {"pDataIni", "01/01/2023"}, {"pDataFim", "31/01/2023"}});
    feito += std::string(feito.empty() ? "" : "\n") + "1 consulta da Central de Download XML da empresa de demonstração";
  }
  return feito;
}

namespace {

const TnRegistroPassoDemo kPassoDemoDownloadXMLeSocial({.nome = "Download XML eSocial da empresa de demonstração",
                                      .ordem = 61,
                                      .executar = AgendarDownloadsXMLeSocialDemonstracao});

}  // namespace
}  // namespace corvane
