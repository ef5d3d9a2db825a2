#include "nRuvDMeSocialTransacaoGeral_U.h"

#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "nRuvDMeSocialTransacaoStatus_U.h"
#include "platform/bookkeeping/nEscrituracaoPorEmpresa_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using namespace fw;

namespace {

// Each column counts exactly one status; ENVIADOS and VALIDADAS keep their
// names but are labelled by the status they count.
struct TnContagem {
  const char* coluna;
  const char* legenda;
  int status;
};
constexpr TnContagem kContagens[] = {
    {"AGENDADOS", " Agendados", 0},
    {"SOBDEMANDA", "Sob Demanda", 1},
    {"SUBSTITUIDAS", " Substituidas", 5},
    {"ENVIADOS", "Reagendadas", 2},
    {"VALIDADOS", " Validados", 4},
    {"REJEITADOS", " Rejeitados", 3},
    {"PENDENTES", " Pendentes", 6},
    {"VALIDADAS", "Enviadas", 7},
    {"PROCESSADAS", "Processadas", 8},
    {"EXCLUIDAS", "Excluídas", 9},
    {"REJEITADASDUPL", "Rejeitadas Dupl", 10},
    {"REJEITADASINTER", "Rejeitadas Inter", 11},
};

}  // namespace

bool TnRuvDMeSocialTransacaoGeral::PorEmpresa() const {
  return PegarEscrituracao() == 2 ? bookkeeping::FEFDReinfPorEmpresa() : bookkeeping::FeSocialPorEmpresa();
}

// Only the list's bookkeeping is counted, in the window on DATA.
std::string TnRuvDMeSocialTransacaoGeral::TextoSQL() const {
  const bool porEmpresa = PorEmpresa();
  std::string sql = porEmpresa ? "select E.CODIGOEMPRESA, E.EVENTO" : "select E.EVENTO";
  for (const TnContagem& c : kContagens)
    sql += std::string(", (select Count(1) from ESOCIALTRANSACAO T where T.Evento = E.Evento") +
           (porEmpresa ? " and T.CodigoEmpresa = E.CodigoEmpresa" : "") +
           " and T.Escrituracao = :pEscrituracao and T.status = " + std::to_string(c.status) +
           " and T.Data between :DataInicial and :DataFinal) AS " + c.coluna;
  sql += porEmpresa ? " from (select distinct CodigoEmpresa, Evento from esocialtransacao where Data between "
                      ":DataInicial and :DataFinal and CodigoEmpresa = :CodigoEmpresa and Escrituracao = "
                      ":pEscrituracao) E order by 1, 2"
                    : " from (select distinct Evento from esocialtransacao where Data between :DataInicial and "
                      ":DataFinal and Escrituracao = :pEscrituracao) E order by 1";
  return sql;
}

// The competence being calculated and the month after it.
void TnRuvDMeSocialTransacaoGeral::PrepararSQL(std::string& sql, fw::TnParametros& parametros) {
  TnDMClientDataSet::PrepararSQL(sql, parametros);
  const auto compet = fw::TnData::Ler(fw::ApararEspacos(fw::PegarValorExternalVar("gCompetCalculo")));
  const fw::TnData inicio = compet ? *compet : fw::TnData();
  parametros.Adicionar("pEscrituracao", PegarEscrituracao());
  parametros.Adicionar("DataInicial", inicio);
  parametros.Adicionar("DataFinal", inicio.SomarMeses(1).FimDoMes());
  if (PorEmpresa()) parametros.Adicionar("CodigoEmpresa", fw::PegarEmpresaAtiva());
}

void TnRuvDMeSocialTransacaoGeral::ConfigurarCampo(fw::TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  for (const TnContagem& c : kContagens)
    if (fw::TnField* f = nClientDataSet().FindField(c.coluna); f && (!campo || campo == f)) {
      f->DisplayLabel = c.legenda;
      f->ReadOnly = true;
      f->ProviderFlags.inUpdate = false;
    }
  if (fw::TnField* f = nClientDataSet().FindField("CODIGOEMPRESA"); f && (!campo || campo == f))
    f->DisplayLabel = "Empresa";
}

void TnRuvDMeSocialTransacaoGeral::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  ConfigurarActionForm({fw::TnActBtnForm::Incluir, fw::TnActBtnForm::Excluir}, false);
  fw::HabilitaDesabilitaActions(ActionsDataSet(), std::vector<std::string>{"actManut"}, false);
}

namespace {
constexpr fw::TnFatosClasse kFatosTransacaoGeral = FatosLista("Eventos na Competência - eSocial");
constexpr fw::TnFatosClasse kFatosReinf = [] {
  fw::TnFatosClasse f = FatosLista("Eventos na Competência - Reinf", true);
  f.direito = fw::TnDireitoClasse::Proprio;
  return f;
}();
}  // namespace

}  // namespace ostrel

namespace nRuvDMeSocialTransacaoGeral_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnRuvDMeSocialTransacaoGeral>(ostrel::kFatosTransacaoGeral),
                                   fw::Classe<ostrel::TnRuvDMEFDReinfTransacaoGeral>(ostrel::kFatosReinf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMeSocialTransacaoGeral_U
