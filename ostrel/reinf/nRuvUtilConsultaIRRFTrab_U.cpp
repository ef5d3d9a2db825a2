/*
 * Runs the IRRF query over one shared list of persons, whose current row tells the other methods
 * which person is being worked on. ProcessarDados loads that list from two statements, fills a
 * values container with the month's datasets and walks the list in three passes, for workers,
 * third parties and beneficiaries. For a matching row the container returns groups and sub-groups
 * of values, which are either added to an existing row of the two result lists or inserted as a
 * new one. A person's CPF doubles as a marker: it is blanked during the passes, and the tidying
 * afterwards relies on that. AlimentarCursor then copies a finished list into the caller's
 * dataset.
 */
#include "nRuvUtilConsultaIRRFTrab_U.h"

#include <cstdio>
#include <fstream>

#include "nRuvConstsConsultaIRRFTrab_U.h"
#include "nRuvConsultaIRRFTrabSQLEFDReinf_U.h"
#include "nRuvConsultaIRRFTrabXML_U.h"
#include "nRuvSQLConsultaIRRFTrab_U.h"
#include "ostrel/transactions/nRuvDPProcessarEventoRetornoXML_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPastaTemporaria_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nEmpresasGrupo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nChaveAmbiente_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValor_U.h"

namespace ostrel {

namespace {

// Runs `passo` and frees the statement's dataset afterwards, also on failure.
template <class F>
void ComDataSetIRRF(std::unique_ptr<fw::TnClientDataSet> ds, F&& passo) {
  // The dataset is lent to `passo` by reference and is gone once this function ends, so whatever
  // needs its rows has to run inside the callback. The rethrow leaves the original exception to
  // the caller.
  try {
    passo(*ds);
  } catch (...) {
    fw::DestruirSQL(ds);
    throw;
  }
  fw::DestruirSQL(ds);
}

// Appends every row of the statement to the list, column by column name.
void CopiarLinhasIRRF(const fw::TnClientDataSet& fonte, fw::TnClientDataSet& destino) {
  // Walking the rows moves the source's cursor, which a const reference would not allow. The
  // source is therefore left at its end.
  fw::TnClientDataSet& f = const_cast<fw::TnClientDataSet&>(fonte);
  for (f.First(); !f.Eof(); f.Next()) {
    destino.Append();
    // The destination's columns drive the copy: a column that exists just in the source is
    // ignored, while one that exists just in the destination is still looked up in the source by
    // name.
    for (int i = 0; i < destino.FieldCount(); ++i) {
      fw::TnField& campo = destino.Fields(i);
      campo.DefinirValor(f.FieldByName(campo.Nome()).Valor());
    }
    destino.Post();
  }
}

std::string DoisDigitosIRRF(int v, int largura = 2) {
  // Pads with zeros on the left: 7 gives "07", and 45 with width 3 gives "045". A number already
  // wide enough is returned whole; the size test keeps the unsigned subtraction from wrapping
  // around in that case.
  std::string s = std::to_string(v);
  return std::string(s.size() < static_cast<std::size_t>(largura) ? largura - s.size() : 0, '0') + s;
}

}  // namespace

std::shared_ptr<iUtilConsultaIRRFTrab> TnRuvUtilConsultaIRRFTrab::New() {
  return std::make_shared<TnRuvUtilConsultaIRRFTrab>();
}

// The environment switch is read once, at construction; later changes go through SetLogLigado.
TnRuvUtilConsultaIRRFTrab::TnRuvUtilConsultaIRRFTrab() : FLogLigado(fw::ChaveLigadaNoAmbiente(kChaveLogConsultaIRRF)) {}
TnRuvUtilConsultaIRRFTrab::~TnRuvUtilConsultaIRRFTrab() = default;

iUtilConsultaIRRFTrab& TnRuvUtilConsultaIRRFTrab::SetarParametros(
    std::unique_ptr<TnRuvConsultaIRRFTrabParams> parametros) {
  // This object owns the parameters, and ProcessarDados hands the container a plain pointer to
  // them, so they must not be replaced while a run is going on.
  FParametros = std::move(parametros);
  return *this;
}

bool TnRuvUtilConsultaIRRFTrab::Sintetica() const {
  // Without parameters the query counts as analytic.
  return FParametros && FParametros->Consulta() == kConsultaIRRFSintetica;
}

fw::TnClientDataSet& TnRuvUtilConsultaIRRFTrab::CdsGruposValores() {
  // Created at first use and then kept, so the three passes add to the same list and a caller gets
  // an empty list rather than a null one before any run.
  if (!FCdsGruposValores) FCdsGruposValores = TnRuvSQLConsultaIRRFTrab::New()->CriarCdsGruposValores();
  return *FCdsGruposValores;
}

fw::TnClientDataSet& TnRuvUtilConsultaIRRFTrab::CdsSubGruposValores() {
  if (!FCdsSubGruposValores) FCdsSubGruposValores = TnRuvSQLConsultaIRRFTrab::New()->CriarCdsSubGruposValores();
  return *FCdsSubGruposValores;
}

// ---------------------------------------------------------------- the step log

void TnRuvUtilConsultaIRRFTrab::AddLogProcesso(const std::string& mensagem) {
  if (!FLogLigado) return;
  // The buffer comes into being with the first message, so a null FLogProcessos means that nothing
  // was ever logged.
  if (!FLogProcessos) FLogProcessos = std::make_unique<std::deque<std::string>>();
  while (FLogProcessos->size() >= kLinhasLogConsultaIRRF) FLogProcessos->pop_front();
  // Room was made before this push, so the size stays within the limit: with 100 lines held, the
  // oldest goes and the new one becomes the hundredth.
  FLogProcessos->push_back(mensagem);
}

std::string TnRuvUtilConsultaIRRFTrab::GravarLogProcessos() {
  if (!FLogLigado || !FLogProcessos) return {};
  std::string texto;
  for (const std::string& linha : *FLogProcessos) texto += linha + "\r\n";
  const fw::TnDataHora agora = fw::TnDataHora::Agora();
  const fw::TnData dia = agora.Data();
  const int ms = agora.MilissegundosDoDia();
  // The name is built from the clock down to the millisecond. On 5 March 2024 at 14:07:09.045 the
  // day has run 50829045 ms: 50829 % 60 gives second 09 and the remainder 045, so the name ends in
  // 240305140709045.txt.
  const std::string nome = "LogConsultaIRRF" + DoisDigitosIRRF(dia.Ano() % 100) + DoisDigitosIRRF(dia.Mes()) +
                           DoisDigitosIRRF(dia.Dia()) + DoisDigitosIRRF(agora.Hora()) + DoisDigitosIRRF(agora.Minuto()) +
                           DoisDigitosIRRF(ms / 1000 % 60) + DoisDigitosIRRF(ms % 1000, 3) + ".txt";
  const std::filesystem::path arquivo = fw::PastaTemporariaAtual() / nome;
  {
    // The inner scope closes the stream, and so flushes the file, before the text is offered.
    // Binary mode keeps the "\r\n" already in the text from being translated again.
    std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
    saida << texto;
  }
  fw::OferecerArquivo(nome, texto, "text/plain");
  FLogProcessos->clear();
  return arquivo.string();
}

// ---------------------------------------------------------------- the beneficiary list

std::unique_ptr<fw::TnClientDataSet> TnRuvUtilConsultaIRRFTrab::CriarCdsReceitaPessoa() {
  using fw::TnDefTipo;
  using fw::TnTipoCampo;
  // These column names are a contract with both statements of CarregarReceitaPessoa:
  // CopiarLinhasIRRF looks up each of them in the result, so a column added here has to be
  // returned by both.
  auto ds = std::make_unique<fw::TnClientDataSet>();
  const TnDefTipo inteiro{TnTipoCampo::Integer};
  const TnDefTipo texto{TnTipoCampo::String, 100};
  for (const auto& [nome, tipo] :
       {std::pair{"ESCRITURACAO", inteiro}, std::pair{"CODIGOEMPRESA", inteiro}, std::pair{"NOMEEMPRESA", texto},
        std::pair{"INSCRFEDERAL", texto}, std::pair{"CODIGORECEITA", texto}, std::pair{"CODIGO", inteiro},
        std::pair{"NOME", texto}, std::pair{"CPF", texto}, std::pair{"TIPOPESSOA", inteiro},
        std::pair{"STATUS", texto}, std::pair{"CODIGOCPF", texto}, std::pair{"CODIGONATUREZARENDIMENTO", inteiro}})
    ds->AdicionarCampo(nome, tipo);
  ds->CreateDataSet();
  return ds;
}

void TnRuvUtilConsultaIRRFTrab::SetarCdsReceitaPessoa(std::unique_ptr<fw::TnClientDataSet> lista) {
  FCdsReceitaPessoa = std::move(lista);
  // The passes walk the list in this order. They change CPF but not ESCRITURACAO, so posting a row
  // does not move it within the index and the walk neither skips nor repeats rows. The list handed
  // in must not be null.
  FCdsReceitaPessoa->SetIndexFieldNames("ESCRITURACAO");
  FCdsReceitaPessoa->First();
}

void TnRuvUtilConsultaIRRFTrab::CarregarReceitaPessoa() {
  // Rows are gathered in a local list, payroll first and EFD-Reinf second, and replace the member
  // at the end. If either statement fails, the previous list stays as it was.
  auto lista = CriarCdsReceitaPessoa();
  const int empresa = FParametros->CodigoEmpresa();
  const fw::TnData compet = FParametros->Compet();
  const std::string sqlFolha =
      TnRuvSQLConsultaIRRFTrab::New()->PegarSQLReceitaPessoa(FiltrosPessoaIRRF(FParametros->CodigosPessoa()));
  ComDataSetIRRF(fw::ExecutarSQLRO(sqlFolha, ParametrosConsultaIRRF(empresa, compet, 1)),
                 [&](fw::TnClientDataSet& ds) { CopiarLinhasIRRF(ds, *lista); });
  std::shared_ptr<iConsultaIRRFTrabSQLEFDReinf> reinf = TnRuvConsultaIRRFTrabSQLEFDReinf::New();
  reinf->SetarCodigoEmpresa(empresa).SetarCompetencia(compet);
  ComDataSetIRRF(fw::ExecutarSQLRO(reinf->PegarSQLReceitaPessoaEFDReinf()),
                 [&](fw::TnClientDataSet& ds) { CopiarLinhasIRRF(ds, *lista); });
  SetarCdsReceitaPessoa(std::move(lista));
}

// ---------------------------------------------------------------- the run

void TnRuvUtilConsultaIRRFTrab::ReprocessarRetornos() {
  fw::TnDMConexao& conexao = fw::TnContextoHost::Atual().Conexao();
  // The company's calculation group is resolved to a list of companies first; the returns are then
  // applied company by company, from the first to the last day of the competence's month.
  const std::string grupo(
      fw::ApararEspacos(fw::EmpresasGrupoCalculo(conexao, 0, std::to_string(FParametros->CodigoEmpresa()))));
  std::unique_ptr<fw::TnClientDataSet> empresas = fw::CriarListaEmpresa(conexao, grupo);
  const fw::TnData compet = FParametros->Compet();
  for (empresas->First(); !empresas->Eof(); empresas->Next())
    ReprocessarRetornosESocial(empresas->FieldByName("CODIGOEMPRESA").Valor().ComoInteger(), compet.InicioDoMes(),
                               compet.FimDoMes(), FParametros->MsgTreeLista());
}

iUtilConsultaIRRFTrab& TnRuvUtilConsultaIRRFTrab::ProcessarDados() {
  // A run without parameters falls back to default ones, since everything below dereferences them.
  if (!FParametros) FParametros = std::make_unique<TnRuvConsultaIRRFTrabParams>();
  // This has to come before the list and the S-5002 rows are read, so that the run sees the
  // returns as they stand after being applied again.
  if (FParametros->Reprocessar() == 1 && fw::ModulosAtendem({fw::kModuloFolha}, fw::ModulosRodando()))
    ReprocessarRetornos();
  CarregarReceitaPessoa();
  AddLogProcesso("Iniciando processos após carregar dados");
  const int empresa = FParametros->CodigoEmpresa();
  const fw::TnData compet = FParametros->Compet();
  try {
    // The set spans all three passes of a run: a CPF met as a worker is already known when it
    // turns up again as a third party or beneficiary. It is emptied on both ways out as well, so
    // no run inherits it.
    FCPFsProcessados.clear();
    TnDadosValoresContainer container;
    AddLogProcesso("SetarParametros(Parametros);");
    container.SetarParametros(FParametros.get());
    AddLogProcesso("SetarDataSetBaseeSocial(PegarCdsDados5002);");
    // Ownership of this result moves into the container, because it serves the whole run. The
    // payroll results of the passes are merely lent, one pass at a time.
    container.SetarDataSetBaseeSocial(fw::ExecutarSQLRO(TnRuvSQLConsultaIRRFTrab::New()->PegarSQLDadosRetorno5002(),
                                                        ParametrosConsultaIRRF(empresa, compet)));
    AddLogProcesso("SetarCdsBaseEFDReinfXMLRetorno(PegarCdsDadosEFDReinfXMLRetorno);");
    {
      std::shared_ptr<iConsultaIRRFTrabXML> leitor = TnRuvConsultaIRRFTrabXML::New();
      leitor->SetarCodigoEmpresa(empresa).SetarCompetencia(compet);
      container.SetarCdsBaseEFDReinfXMLRetorno(leitor->PegarCdsXMLRetorno());
    }
    AddLogProcesso("SetarCdsBaseEFDReinfXMLEnvio(PegarCdsDadosEFDReinfXMLEnvio);");
    {
      std::shared_ptr<iConsultaIRRFTrabXML> leitor = TnRuvConsultaIRRFTrabXML::New();
      leitor->SetarCodigoEmpresa(empresa).SetarCompetencia(compet);
      container.SetarCdsBaseEFDReinfXMLEnvio(leitor->PegarCdsXMLEnvio());
    }
    AddLogProcesso("SetarClassifTrib(GetClassifTrib);");
    bookkeeping::TnESocial esocial;
    // A company without an eSocial configuration gets classification 0 instead of a lookup.
    container.SetarClassifTrib(esocial.TemCFGEmpresa(empresa) ? esocial.PegarCFGEmpresa(empresa, compet).classifTrib : 0);
    AddLogProcesso("ExtrairCodigosFuncCds5002");
    container.SetAddLogProcesso([this](const std::string& m) { AddLogProcesso(m); });
    // Placed after the S-5002 dataset has been handed over and before the first pass.
    container.ExtrairCodigosPessoaCds5002();
    std::shared_ptr<iSQLConsultaIRRFTrab> sql = TnRuvSQLConsultaIRRFTrab::New();
    AddLogProcesso("ProcessarFuncionarios");
    ProcessarPasse(container, sql->PegarSQLDadosCalculoEvento(), TnTipoPessoa::tpFuncionario);
    AddLogProcesso("ProcessarTerceiros");
    ProcessarPasse(container, sql->PegarSQLDadosTercPgtoServ(), TnTipoPessoa::tpTerceiro);
    AddLogProcesso("ProcessarBeneficiarios");
    std::shared_ptr<iConsultaIRRFTrabSQLEFDReinf> reinf = TnRuvConsultaIRRFTrabSQLEFDReinf::New();
    reinf->SetarCodigoEmpresa(empresa).SetarCompetencia(compet);
    ProcessarPasse(container, reinf->PegarSQLDadosEFDReinfTavirel(), TnTipoPessoa::tpBeneficiario);
  } catch (...) {
    FCPFsProcessados.clear();
    // The log is written on failure too, so the steps that led to the exception are kept; the
    // exception then goes on to the caller and the list stays untidied.
    GravarLogProcessos();
    throw;
  }
  FCPFsProcessados.clear();
  GravarLogProcessos();
  // The two tidyings exclude each other. In the synthetic query the passes leave the CPF blank on
  // the rows they process, so TratarCPFVazio would delete those too. Messages from here on come
  // after the log was written and stay in memory until the next write.
  if (Sintetica()) {
    AddLogProcesso("TratarReceitasDuplicadas");
    TratarReceitasDuplicadas();
  } else {
    AddLogProcesso("TratarCPFVazio");
    TratarCPFVazio();
  }
  AddLogProcesso("TratarCodigoReceitaEFDReinf");
  TratarCodigoReceitaEFDReinf();
  return *this;
}

void TnRuvUtilConsultaIRRFTrab::ProcessarPasse(TnDadosValoresContainer& container, const std::string& sql,
                                               TnTipoPessoa tipo) {
  AddLogProcesso("ASQL: " + sql);
  const bool beneficiarios = tipo == TnTipoPessoa::tpBeneficiario;
  // The beneficiaries' statement takes no bound values; company and competence were given to its
  // builder beforehand.
  const fw::TnParametros valores =
      beneficiarios ? fw::TnParametros() : ParametrosConsultaIRRF(FParametros->CodigoEmpresa(), FParametros->Compet());
  ComDataSetIRRF(fw::ExecutarSQLRO(sql, valores), [&](fw::TnClientDataSet& ds) {
    if (beneficiarios) {
      container.SetarCdsBaseEFDReinfTavirel(ds);
    } else {
      if (tipo == TnTipoPessoa::tpFuncionario)
        AddLogProcesso("Após execução do SQL - SetarDataSetBaseTavirel(ADadosCalculoEvento)");
      container.SetarDataSetBaseTavirel(ds);
    }
    // Runs inside the callback because the dataset just handed to the container is freed as soon
    // as the callback returns.
    ProcessarTipoPessoa(container, tipo);
  });
}

void TnRuvUtilConsultaIRRFTrab::ProcessarTipoPessoa(TnDadosValoresContainer& container, TnTipoPessoa tipo) {
  AddLogProcesso("ProcessarTipoPessoa - SetarTipoPessoa(_ATipoPessoa)");
  container.SetarTipoPessoa(tipo);
  AddLogProcesso("ProcessarTipoPessoa - ForEach");
  fw::TnClientDataSet& lista = *FCdsReceitaPessoa;
  lista.DisableControls();
  try {
    for (lista.First(); !lista.Eof(); lista.Next()) {
      // The whole list is walked in each pass and rows of other types are passed over, so the
      // numbers of TnTipoPessoa must match those stored in TIPOPESSOA.
      if (lista.FieldByName("TIPOPESSOA").Valor().ComoInteger() != static_cast<int>(tipo)) continue;
      AddLogProcesso("Contr: " + lista.FieldByName("CODIGO").ComoString() + " - " + lista.FieldByName("NOME").ComoString());
      ProcessarPessoa(container);
    }
    AddLogProcesso("Terminou While");
  } catch (...) {
    AddLogProcesso("FCdsReceitaPessoa.EnableControls");
    // Controls are enabled again on this path as well; otherwise a failing person would leave the
    // list disabled for good.
    lista.EnableControls();
    AddLogProcesso("Fim");
    throw;
  }
  AddLogProcesso("FCdsReceitaPessoa.EnableControls");
  lista.EnableControls();
  AddLogProcesso("Fim");
}

void TnRuvUtilConsultaIRRFTrab::ProcessarPessoa(TnDadosValoresContainer& container) {
  // Works on the list's current row, placed there by the caller. Nothing below may move that
  // cursor, since ExisteValor, InserirValor and LimparCPF read or write the same row.
  fw::TnClientDataSet& linha = *FCdsReceitaPessoa;
  bool completo = false;
  try {
    AddLogProcesso("Sets");
    container.SetAddLogProcesso([this](const std::string& m) { AddLogProcesso(m); });
    container.SetarCRAtual(linha.FieldByName("CODIGORECEITA").ComoString());
    container.SetarCPFAtual(linha.FieldByName("CPF").ComoString());
    const fw::TnValor codigo = linha.FieldByName("CODIGO").Valor();
    // A row without a code is passed on as person 0; the income nature below is treated the same
    // way.
    container.SetarCodigoPessoa(codigo.EhNulo() ? 0 : codigo.ComoInteger());
    container.SetarEscrituracao(linha.FieldByName("ESCRITURACAO").Valor().ComoInteger());
    const fw::TnValor natureza = linha.FieldByName("CODIGONATUREZARENDIMENTO").Valor();
    container.SetarCodigoNR(natureza.EhNulo() ? 0 : natureza.ComoInteger());
    AddLogProcesso("PegarGrupos");
    const std::vector<TnDadoValor> grupos = container.PegarGruposValores();
    AddLogProcesso("Pegar Sub Grupos");
    const std::vector<TnDadoValor> subGrupos = container.PegarSubGruposValores();
    AddLogProcesso("FOR Grupos");
    for (const TnDadoValor& v : grupos) {
      // Equal keys are summed and new ones inserted. AcumularValor depends on the search just
      // made, which leaves the result list on the row it found.
      if (ExisteValor(v, CdsGruposValores(), false)) AcumularValor(v, CdsGruposValores());
      else InserirValor(v, CdsGruposValores(), false);
    }
    AddLogProcesso("FOR - SUB - Grupos");
    for (const TnDadoValor& v : subGrupos) {
      if (ExisteValor(v, CdsSubGruposValores(), true)) AcumularValor(v, CdsSubGruposValores());
      else InserirValor(v, CdsSubGruposValores(), true);
    }
    AddLogProcesso("if not FDadosValoresContainer.DadosGerados then");
    // The CPF is remembered after its values were stored, so in the analytic query a person's
    // first row is inserted without a search and later rows can add to it. A row that produced no
    // data has its CPF blanked, which is the mark TratarCPFVazio deletes by.
    if (container.DadosGerados()) {
      if (FCPFsProcessados.insert(linha.FieldByName("CPF").ComoString()).second) AddLogProcesso("FCPFsProcessados.Add");
    } else {
      AddLogProcesso("LimparCPF");
      LimparCPF();
    }
    completo = true;
  } catch (...) {
    AddLogProcesso("finally - Falha");
    if (Sintetica()) LimparCPF();
    throw;
  }
  AddLogProcesso(completo ? "finally - OK" : "finally - Falha");
  // In the synthetic query the CPF is blanked whether or not there were values. It must wait until
  // here, because the container and the set of processed CPFs take it from this row.
  if (Sintetica()) LimparCPF();
}

bool TnRuvUtilConsultaIRRFTrab::ExisteValor(const TnDadoValor& valor, fw::TnClientDataSet& lista, bool sub) {
  const fw::TnClientDataSet& linha = *FCdsReceitaPessoa;
  const std::string cpf = Sintetica() ? std::string() : linha.FieldByName("CPF").ComoString();
  // In the analytic query a CPF not yet processed in this run cannot be added to, so the search is
  // skipped and the value is inserted.
  if (!Sintetica() && FCPFsProcessados.count(cpf) == 0) return false;
  // The order of these parts must follow the index of the result lists, as FindKey compares them
  // by position. In the synthetic query the CPF part is blank, so all persons of a receita meet on
  // one key. Sub-groups need three more parts to be told apart.
  fw::TnValores chave{linha.FieldByName("ESCRITURACAO").Valor(), linha.FieldByName("CODIGOEMPRESA").Valor(),
                      linha.FieldByName("CODIGORECEITA").Valor(), fw::TnValor(cpf), fw::TnValor(valor.Ordem())};
  if (sub) {
    chave.push_back(fw::TnValor(valor.Grupo()));
    chave.push_back(fw::TnValor(valor.SubGrupo()));
    chave.push_back(fw::TnValor(valor.SubOrdem()));
  }
  return lista.FindKey(chave);
}

void TnRuvUtilConsultaIRRFTrab::AcumularValor(const TnDadoValor& valor, fw::TnClientDataSet& lista) {
  // Edits the row the list stands on and changes the two amounts, leaving the key as it is. A row
  // with 100.00 and 90.00 that receives 50.00 and 60.00 becomes 150.00 and 150.00.
  lista.Edit();
  fw::TnField& tavirel = lista.FieldByName("VALORTAVIREL");
  fw::TnField& esocial = lista.FieldByName("VALORESOCIAL");
  tavirel.DefinirValor(fw::TnValor(tavirel.ComoDecimal() + valor.ValorTavirel()));
  esocial.DefinirValor(fw::TnValor(esocial.ComoDecimal() + valor.ValoreSocial()));
  lista.Post();
}

void TnRuvUtilConsultaIRRFTrab::InserirValor(const TnDadoValor& valor, fw::TnClientDataSet& lista, bool sub) {
  const fw::TnClientDataSet& linha = *FCdsReceitaPessoa;
  lista.Append();
  // Taken from the value, while ExisteValor searches with the ESCRITURACAO of the person's row;
  // the two must agree for a later value to find this row.
  lista.FieldByName("ESCRITURACAO").DefinirValor(fw::TnValor(valor.Escrituracao()));
  lista.FieldByName("CODIGOEMPRESA").DefinirValor(linha.FieldByName("CODIGOEMPRESA").Valor());
  lista.FieldByName("CODIGORECEITA").DefinirValor(linha.FieldByName("CODIGORECEITA").Valor());
  // Has to follow the same rule as the key in ExisteValor: blank in the synthetic query, the
  // person's CPF otherwise.
  lista.FieldByName("CPF").DefinirValor(fw::TnValor(Sintetica() ? std::string() : linha.FieldByName("CPF").ComoString()));
  lista.FieldByName("ORDEM").DefinirValor(fw::TnValor(valor.Ordem()));
  lista.FieldByName("GRUPO").DefinirValor(fw::TnValor(valor.Grupo()));
  if (sub) {
    lista.FieldByName("SUBGRUPO").DefinirValor(fw::TnValor(valor.SubGrupo()));
    lista.FieldByName("SUBORDEM").DefinirValor(fw::TnValor(valor.SubOrdem()));
  }
  lista.FieldByName("DESCRVALOR").DefinirValor(fw::TnValor(valor.DescrValor()));
  lista.FieldByName("VALORTAVIREL").DefinirValor(fw::TnValor(valor.ValorTavirel()));
  lista.FieldByName("VALORESOCIAL").DefinirValor(fw::TnValor(valor.ValoreSocial()));
  lista.Post();
}

void TnRuvUtilConsultaIRRFTrab::LimparCPF() {
  AddLogProcesso("FCdsReceitaPessoa.Edit;");
  // Changes the current row in place and does no harm when the CPF is already blank, as happens in
  // the synthetic query for a person without data.
  FCdsReceitaPessoa->Edit();
  AddLogProcesso("EmptyStr");
  FCdsReceitaPessoa->FieldByName("CPF").DefinirValor(fw::TnValor(std::string()));
  AddLogProcesso("FCdsReceitaPessoa.Post;");
  FCdsReceitaPessoa->Post();
  AddLogProcesso("Post - OK");
}

// ---------------------------------------------------------------- tidying the list

void TnRuvUtilConsultaIRRFTrab::TratarReceitasDuplicadas() {
  fw::TnClientDataSet& lista = *FCdsReceitaPessoa;
  std::set<std::string> receitas;
  lista.First();
  while (!lista.Eof()) {
    const std::string receita = lista.FieldByName("CODIGORECEITA").ComoString();
    // The first row of a receita is kept and gets CODIGO 0; a later one is deleted if its CODIGO
    // is not 0. Rows (A, 12), (A, 15), (B, 12) become (A, 0), (B, 0).
    if (receitas.count(receita) != 0) {
      if (lista.FieldByName("CODIGO").ComoString() != "0") {
        lista.Delete();
        // Deleting brings the following row under the cursor, so calling Next as well would skip
        // it.
        continue;
      }
    } else {
      lista.Edit();
      lista.FieldByName("CODIGO").DefinirValor(fw::TnValor(0));
      lista.Post();
      receitas.insert(receita);
    }
    lista.Next();
  }
}

void TnRuvUtilConsultaIRRFTrab::TratarCPFVazio() {
  fw::TnClientDataSet& lista = *FCdsReceitaPessoa;
  lista.First();
  while (!lista.Eof()) {
    // Advances just when nothing was deleted, as a deletion already moves on to the following row.
    // A CPF made of spaces counts as empty.
    if (fw::ApararEspacos(lista.FieldByName("CPF").ComoString()).empty()) lista.Delete();
    else lista.Next();
  }
}

void TnRuvUtilConsultaIRRFTrab::TratarCodigoReceitaEFDReinf() {
  fw::TnClientDataSet& lista = *FCdsReceitaPessoa;
  lista.DisableControls();
  const std::string indiceAnterior = lista.IndexFieldNames();
  try {
    // Sorting by the full key puts equal rows next to each other, so comparing with the last kept
    // key is enough. CODIGOCPF is used rather than CPF because the passes may have blanked the
    // latter.
    lista.SetIndexFieldNames("ESCRITURACAO;CODIGOEMPRESA;CODIGOCPF;CODIGORECEITA");
    std::string lembrada;
    // No row is expected to carry -1, so the first row starts a new group.
    int escrituracao = -1;
    lista.First();
    while (!lista.Eof()) {
      const int esta = lista.FieldByName("ESCRITURACAO").Valor().ComoInteger();
      if (esta != escrituracao) {
        escrituracao = esta;
        lembrada.clear();
      }
      // Rows with another ESCRITURACAO are left alone, even if they repeat.
      if (esta == 2) {
        const std::string chave = lista.FieldByName("CODIGOEMPRESA").ComoString() + ";" +
                                  lista.FieldByName("CODIGOCPF").ComoString() + ";" +
                                  lista.FieldByName("CODIGORECEITA").ComoString();
        // The remembered key stays in place after a deletion, so a run of equal rows shrinks to
        // its first. Keys 10;123;A, 10;123;A and 10;123;B leave one row for A and one for B.
        if (chave == lembrada) {
          lista.Delete();
          continue;
        }
        lembrada = chave;
      }
      lista.Next();
    }
  } catch (...) {
    lista.SetIndexFieldNames("");
    lista.EnableControls();
    throw;
  }
  lista.SetIndexFieldNames("");
  lista.EnableControls();
}

// ---------------------------------------------------------------- copying out

iUtilConsultaIRRFTrab& TnRuvUtilConsultaIRRFTrab::AlimentarCursor(fw::TnClientDataSet& cursor,
                                                                  TnConsultasIRRFTrabCursoresEnum qual) {
  // Indexed by the enum's value, so the texts must stay in the order of
  // TnConsultasIRRFTrabCursoresEnum.
  const char* textos[] = {"AlimentarCursor - tcReceitaPessoa   ", "AlimentarCursor - tcGruposValores   ",
                          "AlimentarCursor - tcSubGruposValores"};
  AddLogProcesso(textos[static_cast<int>(qual)]);
  fw::TnClientDataSet* fonte = nullptr;
  switch (qual) {
    case TnConsultasIRRFTrabCursoresEnum::tcReceitaPessoa:
      // Before any run the caller receives an empty list instead of a null dereference.
      if (!FCdsReceitaPessoa) FCdsReceitaPessoa = CriarCdsReceitaPessoa();
      fonte = FCdsReceitaPessoa.get();
      break;
    case TnConsultasIRRFTrabCursoresEnum::tcGruposValores:
      fonte = &CdsGruposValores();
      break;
    case TnConsultasIRRFTrabCursoresEnum::tcSubGruposValores:
      fonte = &CdsSubGruposValores();
      break;
  }
  // The target is emptied before the source is read, so it must not be one of this object's own
  // lists.
  cursor.EmptyDataSet();
  fw::TnClientDataSet copia;
  // The copy reads through a cursor of its own, which leaves the position of the source list where
  // it was.
  copia.CloneCursor(*fonte);
  CopiarLinhasIRRF(copia, cursor);
  return *this;
}

}  // namespace ostrel
