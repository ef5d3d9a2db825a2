#include "nRuvDPReajusteSalConf_U.h"

#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nCondicaoIntervalo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosDPReajusteSalConf{.categoria = menu::kRelatoriosSalarios,
                                                .caption = kCaptionDPReajusteSalConf,
                                                .direito = TnDireitoClasse::NaoControlado,
                                                .criarMenu = false};

// ---------------------------------------------------------------- the panel

constexpr const char* kGrupoReajuste = "Identificador Prévia do Reajuste";
constexpr const char* kGrupoFiltros = "Filtros";

struct TnItemLista {
  const char *alias, *caption, *entrada;  // entrada: the dictionary entry that gives the caption, when the caption is ""
};
constexpr TnItemLista kFiltros[] = {
    {"pCodigoEmpresa", "Empresa", nullptr},
    {"pCodigoEstab", "Filial", nullptr},
    {"pClassifOrgan", "Organograma", nullptr},
    {"pCodigoFuncContr", "Contrato do Empregado", nullptr},
    {"pCodigoSind", "Sindicato", nullptr},
    {"pCodigoTipoContr", "Tipo Contrato", nullptr},
    {"pCodigoCargo", "", "CODIGOCARGO"},
    {"pCodigoEscala", "", "CODIGOESCALA"},
};

// ---------------------------------------------------------------- the query

// The 25 columns in their order (the ordering names them by number).
constexpr const char* kColunas =
    "SELECT EMP.CODIGOEMPRESA, FL.CODIGOESTAB, RSC.CODIGOREAJUSTESALCONF, RSC.CODIGOFUNCCONTR, FP.NOMEFUNC, "
    "FCG.CODIGOCARGO, CG.DESCRCARGO, FC.DATAADM, FC.DATADEM, RSC.DATAINICIAL AS DATAREAJUSTE, RSC.SALARIOANTERIOR, "
    "RSC.CODIGOPROFTIPOAULA, RSC.SALARIOATUAL, RSC.PERCENTUAL, RSC.COMPLEMENTOANTERIOR, RSC.ANTECIPACAOANTERIOR, "
    "RSC.CODIGOMOTIVO, MT.DESCRMOTIVO, FL.CLASSIFORGAN, ORG.DESCRORGAN, ES.NOMEESTAB, EMP.NOMEEMPRESA, "
    "FSN.CODIGOSIND, SN.NOMESIND, RSC.EFETIVARREAJUSTE ";

// The contract's row of a history (alias `linha`, joined on the contract)
// in force at the date; with no date its latest row.
std::string VigenteDoContratoReajuste(const char* tabela, const char* coluna, const char* linha, const char* data = "") {
  return " AND " + CondicaoVigente({.tabela = tabela, .coluna = coluna, .linha = linha,
                                    .chaves = ChavesContrato(linha), .data = data}) + " ";
}

// Job title: the latest history row of all and the job title's latest row;
// location, union and schedule: the latest row not after the emission date.
std::string OrigensReajusteSalConf() {
  return "FROM REAJUSTESALCONF RSC "
         "JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = RSC.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = RSC.CODIGOFUNCCONTR "
         "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
         "JOIN FUNCCARGO FCG ON FCG.CODIGOEMPRESA = RSC.CODIGOEMPRESA AND FCG.CODIGOFUNCCONTR = RSC.CODIGOFUNCCONTR" +
         VigenteDoContratoReajuste("FUNCCARGO", "DATAINICIAL", "FCG") +
         "JOIN CARGO CG ON CG.CODIGOCARGO = FCG.CODIGOCARGO AND " +
         CondicaoVigente(
             {.tabela = "CARGO", .coluna = "DATAINICIAL", .linha = "CG", .chaves = {{"CODIGOCARGO", "CG.CODIGOCARGO"}}}) +
         " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = RSC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = RSC.CODIGOFUNCCONTR" +
         VigenteDoContratoReajuste("FUNCLOCAL", "DATATRANSF", "FL", ":pDataEmissao1") +
         "JOIN ORGANOGRAMA ORG ON ORG.CODIGOEMPRESA = FL.CODIGOEMPRESA AND ORG.CODIGOESTAB = FL.CODIGOESTAB "
         "AND ORG.CLASSIFORGAN = FL.CLASSIFORGAN "
         "JOIN FUNCSINDICATO FSN ON FSN.CODIGOEMPRESA = RSC.CODIGOEMPRESA AND FSN.CODIGOFUNCCONTR = RSC.CODIGOFUNCCONTR" +
         VigenteDoContratoReajuste("FUNCSINDICATO", "DATAINICIAL", "FSN", ":pDataEmissao2") +
         "JOIN SINDICATO SN ON SN.CODIGOSIND = FSN.CODIGOSIND "
         "JOIN FUNCESCALA FE ON FE.CODIGOEMPRESA = RSC.CODIGOEMPRESA AND FE.CODIGOFUNCCONTR = RSC.CODIGOFUNCCONTR" +
         VigenteDoContratoReajuste("FUNCESCALA", "DATAINICIAL", "FE", ":pDataEmissao3") +
         "JOIN MOTIVO MT ON MT.CODIGOMOTIVO = RSC.CODIGOMOTIVO "
         "JOIN ESTAB ES ON ES.CODIGOEMPRESA = RSC.CODIGOEMPRESA AND ES.CODIGOESTAB = RSC.CODIGOESTAB "
         "JOIN EMPRESA EMP ON EMP.CODIGOEMPRESA = RSC.CODIGOEMPRESA ";
}

constexpr const char* kJoinGrupo = "join GrupoEmpresa GE on FC.CodigoEmpresa = GE.CodigoEmpresaProc ";

// The fields of cdsSalarios, in order. Money and rates stay exact decimals.
struct TnCampoSalario {
  const char* nome;
  TnDefTipo tipo;
};
const TnCampoSalario kCamposSalarios[] = {
    {"CodigoReajusteSalConf", {TnTipoCampo::Integer}},
    {"CodigoFuncContr", {TnTipoCampo::Integer}},
    {"NomeFunc", {TnTipoCampo::String, 100}},
    {"CodigoCargo", {TnTipoCampo::Integer}},
    {"DescrCargo", {TnTipoCampo::String, 60}},
    {"DataAdm", {TnTipoCampo::TimeStamp}},
    {"DataDem", {TnTipoCampo::TimeStamp}},
    {"DataReajuste", {TnTipoCampo::Date}},
    {"SalarioAnterior", {TnTipoCampo::FMTBCD, 0, 18, 2}},
    {"CodigoProfTipoAula", {TnTipoCampo::Integer}},
    {"SalarioAtual", {TnTipoCampo::FMTBCD, 0, 18, 2}},
    {"Percentual", {TnTipoCampo::FMTBCD, 0, 18, 6}},
    {"ComplementoAnterior", {TnTipoCampo::FMTBCD, 0, 18, 2}},
    {"AntecipacaoAnterior", {TnTipoCampo::FMTBCD, 0, 18, 2}},
    {"CodigoMotivo", {TnTipoCampo::Integer}},
    {"DescrMotivo", {TnTipoCampo::String, 20}},
    {"ClassifOrgan", {TnTipoCampo::String, 20}},
    {"DescrOrgan", {TnTipoCampo::String, 20}},
    {"CodigoEstab", {TnTipoCampo::Integer}},
    {"NomeEstab", {TnTipoCampo::String, 30}},
    {"CodigoEmpresa", {TnTipoCampo::Integer}},
    {"NomeEmpresa", {TnTipoCampo::String, 20}},
    {"CodigoSind", {TnTipoCampo::Integer}},
    {"NomeSind", {TnTipoCampo::String, 50}},
    {"EfetivarReajuste", {TnTipoCampo::Integer}},
};

std::string Aparado(const std::string& texto) { return std::string(ApararEspacos(texto)); }

}  // namespace

TnSQLReajusteSalConf MontarSQLReajusteSalConf(const TnParamReajusteSalConf& par) {
  TnSQLReajusteSalConf c;
  TnParametros& p = c.parametros;
  for (const char* nome : {"pDataEmissao1", "pDataEmissao2", "pDataEmissao3"}) p.Adicionar(nome, TnValor(par.FDataEmissao));
  std::string sql = std::string(kColunas) + OrigensReajusteSalConf();
  if (par.FCodigoGrupoProc > 0) sql += kJoinGrupo;
  sql += " where  0 = 0";
  if (par.FListarExcluidos == 2) sql += " AND RSC.efetivarreajuste = 1 ";
  if (par.FCodigoGrupoProc > 0)
    sql += CondicaoIntervalo("GE.CodigoGrupoProc", std::to_string(par.FCodigoGrupoProc), kInclusaoInteiro,
                             "pGrupoProc", p);
  struct TnFiltro {
    const char* coluna;
    const std::string& intervalo;
    int tipo;
    const char* prefixo;
  };
  for (const TnFiltro& f : {TnFiltro{"RSC.CODIGOREAJUSTESALCONF", par.FCodigoReajuste, kInclusaoInteiro, "pReajuste"},
                            TnFiltro{"RSC.CODIGOEMPRESA", par.FCodigoEmpresa, kInclusaoInteiro, "pEmpresa"},
                            TnFiltro{"RSC.CODIGOESTAB", par.FCodigoEstab, kInclusaoInteiro, "pEstab"},
                            TnFiltro{"FL.ClassifOrgan", par.FClassifOrgan, kInclusaoTexto, "pOrgan"},
                            TnFiltro{"RSC.CODIGOFUNCCONTR", par.FCodigoFuncContr, kInclusaoInteiro, "pContrato"},
                            TnFiltro{"FSN.CodigoSind", par.FCodigoSind, kInclusaoInteiro, "pSind"},
                            TnFiltro{"FC.CodigoTipoContr", par.FCodigoTipoContr, kInclusaoInteiro, "pTipoContr"},
                            TnFiltro{"FCG.CodigoCargo", par.FCodigoCargo, kInclusaoInteiro, "pCargo"},
                            TnFiltro{"FE.CodigoEscala", par.FCodigoEscala, kInclusaoInteiro, "pEscala"}})
    sql += CondicaoIntervalo(f.coluna, f.intervalo, f.tipo, f.prefixo, p);
  c.sql = sql + " " + SQLGroupBy() + " " + SQLOrderBy(par.FOrdenar);
  return c;
}

std::string SQLGroupBy() {
  return "GROUP BY EMP.CODIGOEMPRESA, FL.CODIGOESTAB, RSC.CODIGOREAJUSTESALCONF, RSC.CODIGOFUNCCONTR, FP.NOMEFUNC, "
         "FCG.CODIGOCARGO, CG.DESCRCARGO, FC.DATAADM, FC.DATADEM, RSC.DATAINICIAL, RSC.SALARIOANTERIOR, "
         "RSC.CODIGOPROFTIPOAULA, RSC.SALARIOATUAL, RSC.PERCENTUAL, RSC.COMPLEMENTOANTERIOR, "
         "RSC.ANTECIPACAOANTERIOR, RSC.CODIGOMOTIVO, MT.DESCRMOTIVO, FL.CLASSIFORGAN, ORG.DESCRORGAN, ES.NOMEESTAB, "
         "EMP.NOMEEMPRESA, FSN.CODIGOSIND, SN.NOMESIND, RSC.EFETIVARREAJUSTE";
}

std::string SQLOrderBy(int ordenar) {
  std::string ordem = "order by 1, 2, 5, 7, 13";
  switch (ordenar) {
    case 1: return ordem + ", 4";
    case 2: return ordem + ", 5";
    case 3: return ordem + ", 7";
    case 4: return ordem + ", 8";
    case 5: return ordem + ", 14";
    default: return ordem;
  }
}

TnRuvDPReajusteSalConf::TnRuvDPReajusteSalConf() = default;
TnRuvDPReajusteSalConf::~TnRuvDPReajusteSalConf() = default;

void TnRuvDPReajusteSalConf::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador(kCaptionPainelReajusteSalConf);
  p.AddItemEntrada("pDataEmissao", "Data de Emissão", "DICDATA").SetControle(TnControleParam::Data).SetRequired(true);
  p.AddItem("pCodigoReajuste", "Reajuste", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao)
      .SetGrupo(kGrupoReajuste);
  p.AddItem("pQuebraPagina", "Quebra de página", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Empresa=1;Filial=2;Organograma=3;Sindicato=4;Código Reajuste=5")
      .SetRequired(true);
  p.AddItem("pGrupo", "Agrupar por", {TnTipoCampo::String, 40}, TnControleParam::CheckList)
      .SetNomesValores("Filial=2;Organograma=3;Sindicato=4;Código Reajuste=5")
      .SetRequired(true);
  p.AddItem("pEfetivaReajuste", "Listar Excluídos", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Sim=1;Não=2")
      .SetValorPadrao("1")
      .SetRequired(true);
  p.AddItemEntrada("pCodigoGrupoProc", "Grupo Processamento", "CODIGOGRUPOPROC").SetGrupo(kGrupoFiltros);
  for (const TnItemLista& l : kFiltros) {
    TnpqParamItem& item =
        l.entrada ? p.AddItemEntrada(l.alias, l.caption, l.entrada) : p.AddItem(l.alias, l.caption, {TnTipoCampo::String, 250});
    item.SetTipo({TnTipoCampo::String, 250}).SetControle(TnControleParam::MultiSelecao).SetGrupo(kGrupoFiltros);
  }
  p.AddItem("pOrdenar", "Ordenar", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Código Empregado=1;Nome Empregado=2;Cargo=3;Admissão=4;Salário=5")
      .SetRequired(true);
}

void TnRuvDPReajusteSalConf::CriarCdsSalarios() {
  if (!cdsSalarios_ || !cdsSalarios_->Active()) {
    cdsSalarios_ = std::make_unique<TnClientDataSet>();
    cdsSalarios_->Name = "cdsSalarios";
    for (const TnCampoSalario& c : kCamposSalarios) cdsSalarios_->AdicionarCampo(c.nome, c.tipo);
    cdsSalarios_->CreateDataSet();
  }
  cdsSalarios_->EmptyDataSet();
}

void TnRuvDPReajusteSalConf::Executar() {
  TnDMPowerParam::Executar();
  CriarCdsSalarios();
  par_ = {};
  par_.FDataEmissao = Param("pDataEmissao").AsDate();
  par_.FCodigoReajuste = Aparado(GetControlValues("pCodigoReajuste"));
  par_.FCodigoGrupoProc = InteiroDeTextoOuZero(ApararEspacos(GetControlValues("pCodigoGrupoProc")));
  par_.FCodigoEmpresa = Aparado(GetControlValues("pCodigoEmpresa"));
  par_.FCodigoEstab = Aparado(GetControlValues("pCodigoEstab"));
  par_.FClassifOrgan = Aparado(GetControlValues("pClassifOrgan"));
  par_.FCodigoFuncContr = Aparado(GetControlValues("pCodigoFuncContr"));
  par_.FCodigoSind = Aparado(GetControlValues("pCodigoSind"));
  par_.FCodigoTipoContr = Aparado(GetControlValues("pCodigoTipoContr"));
  par_.FOrdenar = InteiroDeTextoOuZero(ApararEspacos(GetControlValues("pOrdenar")));
  par_.FCodigoCargo = Aparado(GetControlValues("pCodigoCargo"));
  par_.FCodigoEscala = Aparado(GetControlValues("pCodigoEscala"));
  par_.FListarExcluidos = InteiroDeTextoOuZero(ApararEspacos(GetControlValues("pEfetivaReajuste")));
  CarregarSalarios();
}

void TnRuvDPReajusteSalConf::CarregarSalarios() {
  const TnSQLReajusteSalConf c = MontarSQLReajusteSalConf(par_);
  FDados = Contexto().Conexao().Abrir(c.sql, c.parametros);
  try {
    CopiarDados(*FDados);
  } catch (...) {
    FDados.reset();
    throw;
  }
  FDados.reset();
}

void TnRuvDPReajusteSalConf::CopiarDados(TnClientDataSet& dados) {
  std::vector<std::pair<const TnField*, TnField*>> pares;
  for (int i = 0; i < dados.FieldCount(); ++i)
    if (TnField* destino = cdsSalarios_->FindField(dados.Fields(i).Nome())) pares.emplace_back(&dados.Fields(i), destino);
  for (dados.First(); !dados.Eof(); dados.Next()) {
    cdsSalarios_->Append();
    for (const auto& [origem, destino] : pares) destino->DefinirValor(origem->Valor());
    cdsSalarios_->Post();
  }
}

// No report layer here: the rows stay in cdsSalarios and the person is told.
void TnRuvDPReajusteSalConf::DepoisExecutareFecharTransacao() {
  TnDMPowerParam::DepoisExecutareFecharTransacao();
  MsgTree(TnTipoMensagem::Informacao,
          std::to_string(cdsSalarios_ ? cdsSalarios_->RecordCount() : 0) + " salário(s) alterado(s) listado(s).");
  if (!AbrirRelatorioPorNome(kRelatorioReajusteSalConf, *this))
    MsgTree(TnTipoMensagem::Aviso, MensagemProcessoIndisponivel(kCaptionRelatorioSalariosAlterados));
}

}  // namespace corvane

namespace nRuvDPReajusteSalConf_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPReajusteSalConf>(corvane::kFatosDPReajusteSalConf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPReajusteSalConf_U
