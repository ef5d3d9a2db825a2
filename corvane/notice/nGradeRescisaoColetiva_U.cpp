// The employee grid of the collective termination wizard: its fields, its
// rules for rows the person types, and its loading from a batch or from the
// panel's selection.
#include <algorithm>
#include <stdexcept>

#include "nRuvDPRescisaoColetivaBase_U.h"
#include "platform/framework/datasets/nEscritaProtegida_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nSituacaoFuncionario_U.h"

namespace corvane {

namespace {

// A notice period registered for the contract of the selection (alias F).
constexpr const char* kCondicaoSemAvisoPrevio =
    " and not exists(select 1 from FuncAvisoPrevio FA where FA.CodigoEmpresa = F.CodigoEmpresa"
    " and FA.CodigoFuncContr = F.CodigoFuncContr)";
constexpr const char* kCondicaoComAvisoPrevio =
    " and exists(select 1 from FuncAvisoPrevio FA where FA.CodigoEmpresa = F.CodigoEmpresa"
    " and FA.CodigoFuncContr = F.CodigoFuncContr)";

constexpr const char* kSQLNomeFuncionario = "FUNCIONARIO";

TnDefTipo Inteiro() { return {TnTipoCampo::Integer}; }
TnDefTipo Valor() { return {.tipo = TnTipoCampo::FMTBCD, .precisao = 18, .escala = 2}; }

}  // namespace

std::string MontarSelecaoFuncionarios(const std::string& sqlConcreto, const std::string& estab,
                                      const std::string& classifOrgan, const std::string& sindicato,
                                      const std::string& contratos, int tipoRescisao, bool comAvisoPrevio) {
  std::string sql = sqlConcreto;
  sql += FilterInterval("FL.CodigoEstab", ApararEspacos(estab), true, kInclusaoInteiro);
  sql += FilterInterval("FL.ClassifOrgan", ApararEspacos(classifOrgan), true, kInclusaoTexto);
  sql += FilterInterval("FS.CodigoSind", ApararEspacos(sindicato), true, kInclusaoInteiro);
  sql += FilterInterval("F.CodigoFuncContr", ApararEspacos(contratos), true, kInclusaoInteiro);
  if (tipoRescisao == 1) sql += " and F.DataDem is null";
  sql += comAvisoPrevio ? kCondicaoComAvisoPrevio : kCondicaoSemAvisoPrevio;
  return sql + " order by F.CodigoFuncContr";
}

void TnRuvDPRescisaoColetivaBase::CriarGrade() {
  FGrade = std::make_unique<TnClientDataSet>();
  TnClientDataSet& g = *FGrade;
  g.Name = "Recisão Coletiva Base ";
  g.AdicionarCampo("CodigoEmpresa", Inteiro()).DisplayLabel = "Empresa";
  g.AdicionarCampo("CodigoFuncContr", Inteiro()).DisplayLabel = "Contrato do Empregado";
  g.AdicionarCampo("NomeFunc", {TnTipoCampo::String, 70}).DisplayLabel = "Nome";
  g.AdicionarCampo("Complementar", {TnTipoCampo::SmallInt}).Visible = false;
  g.AdicionarCampo("DataAdm", {TnTipoCampo::Date}).DisplayLabel = "Data Admissão";
  TnField& salario = g.AdicionarCampo("Salario", Valor());
  salario.DisplayLabel = "Salário Contratual";
  salario.DisplayFormat = "#,##0.00";
  TnField& saldo = g.AdicionarCampo("SaldoFGTS", Valor());
  saldo.DisplayLabel = "Saldo FGTS";
  saldo.DisplayFormat = "#,##0.00";
  g.AdicionarCampo("DataSaldoFGTS", {TnTipoCampo::Date}).Visible = false;
  g.AdicionarCampo("Situacao", {TnTipoCampo::String, 255}).DisplayLabel = "Situação";
  g.AdicionarCampo("Color", Inteiro()).Visible = false;
  g.FieldByName("NomeFunc").ReadOnly = true;
  g.CreateDataSet();
  TnIndexOptions unico;
  unico.unique = true;
  g.AddIndex("CHAVE", "CodigoEmpresa;CodigoFuncContr", unico);
  g.SetIndexName("CHAVE");
  g.SetnLogChanges(true);
  LigarEventosGrade();
}

void TnRuvDPRescisaoColetivaBase::LigarEventosGrade() {
  TnClientDataSet& g = *FGrade;
  g.BeforeInsert += [this](TnClientDataSet&) { GradeBeforeInsert(); };
  g.AfterInsert += [this](TnClientDataSet& ds) { ds.FieldByName("CodigoEmpresa").DefinirValor(FCodigoEmpresa); };
  g.BeforePost += [this](TnClientDataSet&) { GradeBeforePost(); };
  g.AfterPost += [this](TnClientDataSet& ds) {
    const int contrato = ds.FieldByName("CodigoFuncContr").ComoInteger();
    if (std::find(FListaFuncs.begin(), FListaFuncs.end(), contrato) == FListaFuncs.end())
      FListaFuncs.push_back(contrato);
  };
  g.BeforeDelete += [this](TnClientDataSet&) { GradeBeforeDelete(); };
}

void TnRuvDPRescisaoColetivaBase::GradeBeforeInsert() {
  if (!FInserirNaGrade) Abort();
}

void TnRuvDPRescisaoColetivaBase::GradeBeforePost() {
  if (!FPermitirValidacoesBeforePost) return;
  TnClientDataSet& g = *FGrade;
  const TnField& codigo = g.FieldByName("CodigoFuncContr");
  const bool nova = g.State() == TnDataSetState::dsInsert;
  if (codigo.EhNulo() || codigo.ComoInteger() == 0) {
    g.Cancel();
    Abort();
  }
  const int contrato = codigo.ComoInteger();
  const bool mudou = nova || codigo.OldValue().EhNulo() || codigo.OldValue().ComoInteger() != contrato;
  if (mudou && std::find(FListaFuncs.begin(), FListaFuncs.end(), contrato) != FListaFuncs.end()) {
    // The contract is on the grid already: the first row stays, and the cursor goes to it.
    const int empresa = g.FieldByName("CodigoEmpresa").ComoInteger();
    g.Cancel();
    g.Locate("CodigoEmpresa;CodigoFuncContr", {TnValor(empresa), TnValor(contrato)});
    Abort();
  }
  const TnValor funcionario =
      PegarValorCampo(kSQLNomeFuncionario, "NOMEFUNC", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                      {{"E", g.FieldByName("CodigoEmpresa").Valor()}, {"C", contrato}});
  DefinirValorProtegido(g.FieldByName("NomeFunc"), funcionario);
  if (funcionario.EhNulo() || ApararEspacos(funcionario.ComoString()).empty())
    throw std::runtime_error(kMsgFuncionarioInvalido);
  ValidarFuncionarioIncluido();
  const TnValor admissao =
      PegarValorCampo(kSQLNomeFuncionario, "DATAADM", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                      {{"E", g.FieldByName("CodigoEmpresa").Valor()}, {"C", contrato}});
  DefinirValorProtegido(g.FieldByName("DataAdm"), admissao.EhNulo() ? TnValor(TnData()) : admissao);
  PreencherSituacao();
}

void TnRuvDPRescisaoColetivaBase::PreencherSituacao() {
  TnClientDataSet& g = *FGrade;
  const TnSituacaoFuncionario situacao = PegarSituacaoFuncionario(g.FieldByName("CodigoEmpresa").ComoInteger(),
                                                                  g.FieldByName("CodigoFuncContr").ComoInteger());
  DefinirValorProtegido(g.FieldByName("Situacao"),
                TnValor(ApararEspacos(situacao.texto).empty() ? std::string("Normal") : situacao.texto));
  g.FieldByName("Color").DefinirValor(situacao.cor);
}

void TnRuvDPRescisaoColetivaBase::GradeBeforeDelete() {
  if (nMessageDlg(kMsgExcluirRegistro, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) Abort();
  const int contrato = FGrade->FieldByName("CodigoFuncContr").ComoInteger();
  const auto it = std::find(FListaFuncs.begin(), FListaFuncs.end(), contrato);
  if (it != FListaFuncs.end()) FListaFuncs.erase(it);
}

void TnRuvDPRescisaoColetivaBase::ConfigurarGradeFuncionarios() {
  TnClientDataSet& g = *FGrade;
  FInserirNaGrade = FNovoLote;
  FPermitirValidacoesBeforePost = FNovoLote;
  g.FieldByName("SaldoFGTS").Visible = false;
  g.FieldByName("Salario").Visible = false;
  g.FieldByName("DataAdm").ReadOnly = true;
  g.FieldByName("Situacao").ReadOnly = true;
  g.FieldByName("CodigoFuncContr").ReadOnly = false;
  g.FieldByName("CodigoEmpresa").ReadOnly = false;
  // The faces type workers in and take them out as the desktop grid does.
  if (FFrmWizard && FFrmWizard->QuantidadePaginas() > 0)
    FFrmWizard->Pagina(0).SetEdicaoGrade({.inserir = FNovoLote, .alterar = FNovoLote, .excluir = FNovoLote});
}

std::string TnRuvDPRescisaoColetivaBase::ContratosDaGrade() {
  std::string contratos;
  const TnBookmark marca = FGrade->GetBookmark();
  FGrade->First();
  while (!FGrade->Eof()) {
    if (!contratos.empty()) contratos += ";";
    contratos += std::to_string(FGrade->FieldByName("CodigoFuncContr").ComoInteger());
    FGrade->Next();
  }
  if (FGrade->BookmarkValid(marca)) FGrade->GotoBookmark(marca);
  return contratos;
}

// ---------------------------------------------------------------- loading

void TnRuvDPRescisaoColetivaBase::ListarContratosComAviso(TnClientDataSet& comAviso, bool semOutros) {
  AdicionarResumo(std::string(kMsgContratosComAvisoPrevio) + ":", TnCorResumo::Vermelho, true);
  std::string lista;
  comAviso.First();
  while (!comAviso.Eof()) {
    const int contrato = comAviso.FieldByName("CodigoFuncContr").ComoInteger();
    const TnValor nome = PegarValorCampo(kSQLNomeFuncionario, "NOMEFUNC", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                         {{"E", FCodigoEmpresa}, {"C", contrato}});
    const std::string linha = std::to_string(contrato) + " - " + nome.ComoString();
    AdicionarResumo(linha);
    lista += linha + "\r\n";
    comAviso.Next();
  }
  AdicionarResumo("");
  if (semOutros) throw std::runtime_error(std::string(kMsgContratosComAvisoPrevio) + ".\r\n" + lista);
}

void TnRuvDPRescisaoColetivaBase::CalcularComplementar(TnClientDataSet& funcionarios) {
  FComplementar = 1;
  if (funcionarios.IsEmpty()) return;
  funcionarios.First();
  const int contrato = PegarMapa<TFuncMap>(funcionarios).CodigoFuncContr->ComoInteger();
  const char* tabela = UsarTabelasSimulacao() ? "RESCISAOSIMUL" : "RESCISAO";
  const TnParametros chave{{"E", FCodigoEmpresa}, {"C", contrato}};
  const char* condicao = "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C";
  if (FTipo == 1) {
    FComplementar = static_cast<std::int16_t>(PegarProximoCodigoSomente(tabela, "COMPLEMENTAR", condicao, chave));
  } else {
    const TnValor maior = PegarValorCampo(tabela, "MAX(COMPLEMENTAR)", condicao, chave);
    FComplementar = static_cast<std::int16_t>(maior.EhNulo() ? 1 : maior.ComoInteger());
  }
}

void TnRuvDPRescisaoColetivaBase::CarregarFuncionarios() {
  TnClientDataSet& g = *FGrade;
  TnFraProgresso progresso;
  struct TnFimCarga {
    TnRuvDPRescisaoColetivaBase& p;
    ~TnFimCarga() {
      TnClientDataSet& grade = *p.FGrade;
      grade.First();
      grade.EnableControls();
      grade.FieldByName("DataAdm").ReadOnly = true;
      p.FPermitirValidacoesBeforePost = true;
      p.FFinalizou = grade.IsEmpty();
    }
  } fim{*this};
  progresso.MostrarSimples();
  std::unique_ptr<TnClientDataSet> funcionarios;
  if (FLote != 0) {
    funcionarios = ExecutarSQL(kSQLRescisaoColetivaLote, {{"CODIGOEMPRESA", FCodigoEmpresa}, {"LOTE", FLote}});
  } else {
    const int tipoRescisao = Param(kParamColetTipoRescisao).AsInteger();
    const auto selecao = [&](bool comAviso) {
      return ExecutarSQL(MontarSelecaoFuncionarios(PegarSQLFuncionarios(), GetControlValues(kParamColetEstab),
                                                   GetControlValues(kParamColetClassifOrgan),
                                                   GetControlValues(kParamColetSindicato),
                                                   GetControlValues(kParamColetContratos), tipoRescisao, comAviso),
                         {{"CODIGOEMPRESA", FCodigoEmpresa}});
    };
    funcionarios = selecao(false);
    if (!FEhResicaoColetivaSimulacao && !IguaisSemCaixa(Nome(), kComponenteRescisaoColetivaSimul)) {
      auto comAviso = selecao(true);
      if (!comAviso->IsEmpty()) ListarContratosComAviso(*comAviso, funcionarios->IsEmpty());
    }
  }
  CalcularComplementar(*funcionarios);
  for (int i = 0; i < g.FieldCount(); ++i) g.Fields(i).ReadOnly = false;
  FInserirNaGrade = true;
  g.EmptyDataSet();
  FListaFuncs.clear();
  FPermitirValidacoesBeforePost = false;
  g.DisableControls();
  auto saldos = ExecutarSQL(PegarSQLSaldosLote(), {{"CODIGOEMPRESA", FCodigoEmpresa}, {"LOTE", FLote}});
  progresso.ConfigurarProgressoTotal(funcionarios->RecordCount());
  const TFuncMap& func = PegarMapa<TFuncMap>(*funcionarios);
  funcionarios->First();
  while (!funcionarios->Eof()) {
    progresso.IncProgressoTotal("Carregando Funcionários ...");
    const int contrato = func.CodigoFuncContr->ComoInteger();
    g.Append();
    g.FieldByName("CodigoEmpresa").DefinirValor(FCodigoEmpresa);
    g.FieldByName("CodigoFuncContr").DefinirValor(contrato);
    g.FieldByName("Complementar").DefinirValor(static_cast<int>(FComplementar));
    if (func.DataAdm) g.FieldByName("DataAdm").DefinirValor(func.DataAdm->Valor());
    if (func.DataOpcaoFGTS) g.FieldByName("DataSaldoFGTS").DefinirValor(func.DataOpcaoFGTS->Valor());
    g.FieldByName("NomeFunc").DefinirValor(
        func.NomeFunc ? func.NomeFunc->Valor()
                      : PegarValorCampo(kSQLNomeFuncionario, "NOMEFUNC", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                        {{"E", FCodigoEmpresa}, {"C", contrato}}));
    if (saldos->Locate("CodigoEmpresa;CodigoFuncContr", {TnValor(FCodigoEmpresa), TnValor(contrato)})) {
      const TFuncMap& saldo = PegarMapa<TFuncMap>(*saldos);
      if (saldo.SaldoFGTS) g.FieldByName("SaldoFGTS").DefinirValor(saldo.SaldoFGTS->Valor());
      if (saldo.SalFinal) g.FieldByName("Salario").DefinirValor(saldo.SalFinal->Valor());
    }
    PreencherSituacao();
    g.Post();
    funcionarios->Next();
  }
}

}  // namespace corvane
