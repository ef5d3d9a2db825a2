#include "neSocialTestsDataset_U.h"

#include <exception>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr int kTipoConPostgreSQL = 3;

const char* const kDatasDoMomento[] = {"DATA",        "COMPET",        "COMPETINI",       "COMPETFIM",
                                      "DATABASEEVENTO", "PPERIODOINICIAL", "PPERIODOFINAL", "DTACCONV",
                                      "DATAPGTORESC", "DATAINICIAL",   "DATAINICIALFERIAS", "DATAFASEAMENTO",
                                      "DATAPGTO"};
constexpr std::string_view kCodigosZero =
    "CODIGOESOCIALTRANSACAO,CODIGOEMPRESA,CODIGOFUNCCONTR,CODIGOESTAB,CODIGOOUTEMP,CODIGOPERCALCULO,"
    "CODIGOPERCALCULOAGRUPADOR,CODIGOPERCALCULORESCISAO,CODIGOTIPOCALC,CODIGOAMBIENTETRAB,CODIGOPROCESS,"
    "TIPOPAGAMENTO,ORIGEM,FORNECEDOR,CODIGOOBRA,NUMEROACIDENTE,DECISAO,INDCOMERC,EVENTOINICIAL,COMPLEMENTAR,SEQ,"
    "CODIGONATUREZARENDIMENTO,CODIGONATREND,CONTROLEDUPLICATA";
constexpr std::string_view kDatasNulas =
    "DATAADM,DATALAUDO,DATAINICIOCONDICAO,DATACAT,DATATRANSACAO,DATAFINAL,DATAINICIAL,DATATOTAL,COMPET,"
    "DATAINICIALESCALA,DATAINI,DATAFIM,COMPETENCIA,DATALCTOFIS";

bool NaLista(std::string_view lista, std::string_view nome) {
  for (const std::string& item : SepararLista(lista, ','))
    if (IguaisSemCaixa(item, nome)) return true;
  return false;
}

bool EhConsulta(const std::string& sql) {
  const std::string inicio = EmMaiusculas(ApararEspacos(sql).substr(0, 6));
  return inicio.starts_with("SELECT") || inicio.starts_with("WITH");
}

}  // namespace

TnParametros TeSocialTestsDataset::ValoresDeTeste(std::string_view sql, int tipoCon) {
  TnParametros p;
  for (const std::string& nome : AnalisarParametros(sql).nomes) {
    bool momento = false;
    for (const char* d : kDatasDoMomento) momento |= IguaisSemCaixa(nome, d);
    if (momento) {
      p.Adicionar(nome, TnValor(TnDataHora::Agora()));
    } else if (tipoCon == kTipoConPostgreSQL) {
      std::string_view semP = nome;
      if (!semP.empty() && (semP.front() == 'P' || semP.front() == 'p')) semP.remove_prefix(1);
      if (NaLista(kCodigosZero, semP))
        p.Adicionar(nome, TnValor(0));
      else if (NaLista(kDatasNulas, semP))
        p.Nulo(nome, TnTipoCampo::Date);
      else
        p.Adicionar(nome, TnValor(std::string()));
    } else {
      p.Adicionar(nome, TnValor(std::string()));
    }
  }
  return p;
}

// A transaction of its own, always rolled back: a failed statement on
// PostgreSQL would otherwise spoil the ones after it.
void TeSocialTestsDataset::Executar(TnDMConexao& conexao, const std::string& sql) {
  const TnParametros valores = ValoresDeTeste(sql, conexao.PegarTipoCon());
  conexao.StartTransaction(1);
  try {
    if (EhConsulta(sql))
      ExecutarSQL(conexao, sql, valores);
    else
      ExecutarSQLDireto(conexao, sql, valores);
  } catch (...) {
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    throw;
  }
  conexao.RollBack(1);
}

void TeSocialTestsDataset::TestarRegistro(TnDMConexao& conexao, const TnRegistroArvore& registro,
                                          const std::string& recuo, bool raiz) {
  Log(raiz ? "---------------------------" : recuo + registro.nome);
  if (!registro.sql.empty()) {
    try {
      Executar(conexao, registro.sql);
    } catch (const std::exception& e) {
      Log(recuo + registro.nome + " : " + e.what());
    }
  }
  for (const auto& filho : registro.filhos) TestarRegistro(conexao, filho, recuo + "  ", false);
}

void TeSocialTestsDataset::ExecutarTodosDatasetseSocial() {
  listaEventos_.clear();
  listaArquivos_.clear();
  retornos_.clear();
  const int empresa = PegarEmpresaAtiva() > 0 ? PegarEmpresaAtiva() : 1;
  std::string versao;
  try {
    versao = NomeVersaoLeiaute(eSocialRuv().PegarCFGEmpresa(empresa).versaoLeiauteESocial);
  } catch (const std::exception& e) {
    Log(e.what());
  }
  for (const std::string& nome : MervikDigitalListaEventos()) {
    if (IguaisSemCaixa(nome, "RETORNOEVENTO")) continue;
    try {
      auto evento = TnESocialFabrica::CriarEvento(empresa, nome, versao);
      auto arquivo = TnESocialFabrica::CriarArquivo(empresa, nome, versao);
      if (evento) listaEventos_.push_back(std::move(evento));
      if (arquivo) listaArquivos_.push_back(std::move(arquivo));
    } catch (const std::exception& e) {
      Log(std::string(e.what()) + " " + nome);
    }
  }
  auto conexao = TnContextoHost::Atual().Conexao().NovaConexao();
  for (const auto& arquivo : listaArquivos_) {
    try {
      arquivo->LimparDados();
      Log("---------------------------");
      Log(arquivo->GetNomeEvento());
      TestarRegistro(*conexao, arquivo->PegarArvore(), "", true);
    } catch (const std::exception& e) {
      Log(e.what());
    }
  }
  for (const auto& evento : listaEventos_) {
    Log(evento->GetNomeEvento() + " " + "TnEventoESocial");
    for (const auto& [prefixo, sql] : {std::pair{"SQLPadrao ", evento->GetSQLPadrao()},
                                       std::pair{"SQLExclusao ", evento->GetSQLExclusao()}}) {
      if (sql.empty()) continue;
      try {
        Executar(*conexao, sql);
      } catch (const std::exception& e) {
        Log(prefixo + evento->GetNomeEvento() + " " + e.what());
      }
    }
  }
}

}  // namespace ostrel
