#include "nRuvImpXMLSentinela_U.h"

#include "nImpXMLRelacoes_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kAdmissao2200 =
    "SELECT E.IDEVENTO FROM XML2200EVTADMISSAO E JOIN XML2200INFOCELETISTA C ON C.CODIGOEMPRESA = E.CODIGOEMPRESA "
    "AND C.IDEVENTO = E.IDEVENTO WHERE E.CODIGOEMPRESA = :E AND E.CPFTRAB = :CPF AND C.DTADM = :D";
constexpr const char* kAdmissao2300 =
    "SELECT E.IDEVENTO FROM XML2300EVTTSVINICIO E JOIN XML2300INFOTSVINICIO I ON I.CODIGOEMPRESA = E.CODIGOEMPRESA "
    "AND I.IDEVENTO = E.IDEVENTO WHERE E.CODIGOEMPRESA = :E AND E.CPFTRAB = :CPF AND I.DTINICIO = :D";
// Alterations from the admission on.
constexpr const char* kAlteracao2206 =
    "SELECT E.IDEVENTO FROM XML2206EVTALTCONTRATUAL E JOIN XML2206ALTCONTRATUAL A ON A.CODIGOEMPRESA = "
    "E.CODIGOEMPRESA AND A.IDEVENTO = E.IDEVENTO WHERE E.CODIGOEMPRESA = :E AND E.CPFTRAB = :CPF AND "
    "A.DTALTERACAO >= :D";
constexpr const char* kAlteracao2306 =
    "SELECT E.IDEVENTO FROM XML2306IDETRABSEMVINCULO E JOIN XML2306INFOTSVALTERACAO A ON A.CODIGOEMPRESA = "
    "E.CODIGOEMPRESA AND A.IDEVENTO = E.IDEVENTO WHERE E.CODIGOEMPRESA = :E AND E.CPFTRAB = :CPF AND "
    "A.DTALTERACAO >= :D";
constexpr const char* kCadastral2205 =
    "SELECT E.IDEVENTO FROM XML2205EVTALTCADASTRAL E WHERE E.CODIGOEMPRESA = :E AND E.CPFTRAB = :CPF AND "
    "E.DTALTERACAO >= :D";
constexpr const char* kDependentes2205 =
    "SELECT DISTINCT E.IDEVENTO FROM XML2205EVTALTCADASTRAL E JOIN XML2205DEPENDENTE D ON D.CODIGOEMPRESA = "
    "E.CODIGOEMPRESA AND D.IDEVENTO = E.IDEVENTO WHERE E.CODIGOEMPRESA = :E AND E.CPFTRAB = :CPF AND "
    "E.DTALTERACAO >= :D";

}  // namespace

TnRuvImpXMLSentinela::TnRuvImpXMLSentinela(TnDMConexao& conexao, int codigoEmpresa)
    : conexao_(conexao), codigoEmpresa_(codigoEmpresa) {}

std::vector<std::string> TnRuvImpXMLSentinela::Ids(const char* sql) const {
  auto ds = conexao_.Abrir(sql, TnParametros{{"E", TnValor(static_cast<std::int16_t>(codigoEmpresa_))},
                                             {"CPF", TnValor(cpf_)},
                                             {"D", TnValor(dataAdm_)}});
  std::vector<std::string> ids;
  for (ds->First(); !ds->Eof(); ds->Next()) ids.push_back(ds->FieldByName("IDEVENTO").ComoString());
  return ids;
}

std::vector<std::pair<std::string, std::string>> TnRuvImpXMLSentinela::Alteracoes() const {
  std::vector<std::pair<std::string, std::string>> eventos;
  for (const std::string& id : Ids(kAlteracao2206)) eventos.emplace_back("2206", id);
  for (const std::string& id : Ids(kAlteracao2306)) eventos.emplace_back("2306", id);
  return eventos;
}

bool TnRuvImpXMLSentinela::DadosAdmissaoRelacionados() const {
  std::vector<std::pair<std::string, std::string>> eventos;
  for (const std::string& id : Ids(kAdmissao2200)) eventos.emplace_back("2200", id);
  for (const std::string& id : Ids(kAdmissao2300)) eventos.emplace_back("2300", id);
  if (eventos.empty()) return false;
  for (const auto& [numero, id] : eventos)
    if (!RelacoesCompletas(conexao_, codigoEmpresa_, RelacoesDoEvento(conexao_, codigoEmpresa_, numero, id)))
      return false;
  return true;
}

bool TnRuvImpXMLSentinela::DadosAlteracaoRelacionados() const {
  for (const auto& [numero, id] : Alteracoes())
    if (!RelacoesCompletas(conexao_, codigoEmpresa_, RelacoesDoEvento(conexao_, codigoEmpresa_, numero, id)))
      return false;
  return true;
}

bool TnRuvImpXMLSentinela::AltContratualImportada() const { return !Alteracoes().empty(); }

bool TnRuvImpXMLSentinela::AltCadastralFuncImportada() const { return !Ids(kCadastral2205).empty(); }

bool TnRuvImpXMLSentinela::AltCadastralDepImportada() const { return !Ids(kDependentes2205).empty(); }

void AtualizarStatusImpXML(TnDMConexao& conexao, int codigoEmpresa) {
  const TnParametros empresa{{"E", TnValor(static_cast<std::int16_t>(codigoEmpresa))}};
  auto ds = conexao.Abrir("SELECT CPF, DATAADM FROM IMPXML WHERE CODIGOEMPRESA = :E AND "
                          "(ADMISSAO IS NULL OR ADMISSAO <> 4)",
                          empresa);
  TnRuvImpXMLSentinela sentinela(conexao, codigoEmpresa);
  for (ds->First(); !ds->Eof(); ds->Next()) {
    sentinela.SetarCPFAtual(ds->FieldByName("CPF").ComoString());
    sentinela.SetarDataAdmAtual(ds->FieldByName("DATAADM").ComoData());
    const auto status = [](bool sim, int seSim, int seNao) { return TnValor(static_cast<std::int16_t>(sim ? seSim : seNao)); };
    TnParametros p = empresa;
    p.Adicionar("CPF", ds->FieldByName("CPF").Valor())
        .Adicionar("D", ds->FieldByName("DATAADM").Valor())
        .Adicionar("ADMISSAO", status(sentinela.DadosAdmissaoRelacionados(), 2, 1))
        .Adicionar("S2206E2306", status(sentinela.AltContratualImportada(), 0, -1))
        .Adicionar("S2205FUNC", status(sentinela.AltCadastralFuncImportada(), 0, -1))
        .Adicionar("S2205DEP", status(sentinela.AltCadastralDepImportada(), 0, -1));
    conexao.Executar("UPDATE IMPXML SET ADMISSAO = :ADMISSAO, S2206E2306 = :S2206E2306, S2205FUNC = :S2205FUNC, "
                     "S2205DEP = :S2205DEP WHERE CODIGOEMPRESA = :E AND CPF = :CPF AND DATAADM = :D",
                     p);
  }
}

}  // namespace corvane
