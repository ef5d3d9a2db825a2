#include "nRuvDPVincularRecibosTransacoes_U.h"

#include <set>
#include <stdexcept>
#include <utility>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nConsultaPortaleSocial_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nEventoESocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nLimparString_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nRuvVincularRecibosTransacoesInterface_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace bookkeeping;

namespace {

constexpr TnFatosClasse kFatos{.categoria = menu::kPortabilidadeESocial,
                               .caption = "Conciliar recibos X transações",
                               .ordem = 15,
                               .imageIndex = 245};

constexpr const char* kEmpresa = "pCodigoEmpresa";
constexpr const char* kTeveAlteracao = "pTeveAlteracao";
constexpr const char* kAfastamento = "AFASTAMENTO";

const TnDefTipo kTexto200{TnTipoCampo::String, 200};

struct TnCampoGrade {
  const char* nome;
  TnDefTipo tipo;
  const char* legenda;
  bool visivel = true;
};

void CriarCampos(TnClientDataSet& ds, const std::vector<TnCampoGrade>& campos) {
  for (const TnCampoGrade& c : campos) {
    TnField& f = ds.AdicionarCampo(c.nome, c.tipo);
    f.DisplayLabel = c.legenda;
    f.Visible = c.visivel;
  }
  ds.CreateDataSet();
  ds.SetnLogChanges(false);
}

std::vector<TnCampoGrade> CamposRecibo(bool vinculados) {
  std::vector<TnCampoGrade> campos = {
      {"SELECIONADO", {TnTipoCampo::Integer}, " "},
      {"CODIGOEMPRESA", {TnTipoCampo::SmallInt}, "Cód. Empresa"},
      {"SEQ", {TnTipoCampo::FMTBCD, 0, 18, 4}, "Seq"},
      {"EVENTO", kTexto200, "Referente"},
      {"RECIBO", kTexto200, "Recibo"},
      {"DESCRICAO", kTexto200, "Descrição"},
      {"COMPLEMENTO", kTexto200, "Complemento"},
      {"DATAINICIAL", kTexto200, "Data inicial"},
      {"CODIGOCADASTRO", {TnTipoCampo::Integer}, "Código Cadastro", vinculados},
      {"NOMETABELA", kTexto200, vinculados ? "Tabela" : "", vinculados},
      {"CODIGOEVENTO", kTexto200, "Evento"},
  };
  if (vinculados) campos.push_back({"DATAAFAST", {TnTipoCampo::Date}, "Data Afastamento", false});
  return campos;
}

// The eleven kinds, each with its event, key field, description field and fields.
struct TnTipoEstrutura {
  const char* referencia;
  const char* evento;
  const char* chave;
  const char* descricao;
  std::vector<TEstruturaCampoCds> campos;
};

const TEstruturaCampoCds kContrato{"CODIGOFUNCCONTR", TnTipoCampo::Integer, 0, false};

const std::vector<TnTipoEstrutura>& TiposEstrutura() {
  static const std::vector<TnTipoEstrutura> tipos = {
      {"EMPREGADOR", "S-1000", "CODIGOESTAB", "RAZAOSOCIAL",
       {{"CODIGOESTAB"}, {"RAZAOSOCIAL"}, {"INICIOVALIDADE"}, {"FIMVALIDADE"}}},
      {"ESTABELECIMENTOOBRA", "S-1005", "CODIGOESTAB", "NOMEESTABELECIMENTO",
       {{"CODIGOESTAB"}, {"INSCRICAO"}, {"NOMEESTABELECIMENTO"}, {"INICIOVALIDADE"}, {"FIMVALIDADE"}}},
      {"RUBRICA", "S-1010", "CODIGOEVENTORUBRICA", "DESCRICAO",
       {{"CODIGOEVENTORUBRICA"}, {"CODIGO"}, {"DESCRICAO"}, {"INICIOVALIDADE"}, {"FIMVALIDADE"}}},
      {"LOTACAO", "S-1020", "CODIGOLOTACAO", "FPAS",
       {{"CODIGOLOTACAO"}, {"CODIGO"}, {"FPAS"}, {"CODIGOTERCEIRO"}, {"INICIOVALIDADE"}, {"FIMVALIDADE"}}},
      {"CARGO", "S-1030", "CODIGOCARGO", "DESCRICAO",
       {{"CODIGOCARGO"}, {"CODIGO"}, {"DESCRICAO"}, {"INICIOVALIDADE"}, {"CBO"}}},
      {"HORARIO", "S-1050", "CODIGOHORARIO", "HORAENTRADA",
       {{"CODIGOHORARIO"}, {"CODIGO"}, {"HORAENTRADA"}, {"HORASAIDA"}, {"DURACAOJORNADA"}, {"INICIOVALIDADE"},
        {"FIMVALIDADE"}}},
      {"TRABALHADOR", "S-2200", "CODIGOFUNCCONTR", "NOME",
       {kContrato, {"CODIGO"}, {"CPF"}, {"NOME"}, {"DATAADM"}, {"MATRICULA"}}},
      {"ADMISSAO", "S-2200", "CODIGOFUNCCONTR", "NOME",
       {kContrato, {"CPF"}, {"NOME"}, {"DATAOPCAOFGTS"}, {"DATAADM"}}},
      {"ALTERACAOCONTRATUAL", "S-2206", "CODIGOFUNCCONTR", "NOME",
       {kContrato, {"CPF"}, {"NOME"}, {"DATAALTERACAO"}, {"DATAADM"}}},
      {kAfastamento, "S-2230", "CODIGOFUNCCONTR", "NOME",
       {kContrato, {"CPF"}, {"NOME"}, {"MOTIVOAFASTAMENTO"}, {"DATAAFAST", TnTipoCampo::Date, 0, false},
        {"FIMAFASTAMENTO", TnTipoCampo::Date, 0, false}}},
      {"ALTERACAOCADASTRAL", "S-2205", "CODIGOFUNCCONTR", "NOME",
       {kContrato, {"CPF"}, {"NOME"}, {"DATAOPCAOFGTS"}, {"DATAADM"}}},
  };
  return tipos;
}

// The registry rows a receipt may belong to: the table, the row's code and
// name, and the columns its complement shows ("NAME = value", in order).
struct TnFonteCadastro {
  const char* tabela;
  const char* progresso;
  const char* codigo;
  const char* descricao;
  const char* juncoes;
  std::vector<std::pair<const char*, const char*>> complemento;  // caption, column
  bool afastamento = false;
};

const std::vector<TnFonteCadastro>& FontesCadastro() {
  static const std::vector<TnFonteCadastro> fontes = {
      {"CARGOEMPRESA", "", "TB.CODIGOCARGO", "C.DESCRCARGO", "CARGOEMPRESA TB JOIN CARGO C ON C.CODIGOCARGO = TB.CODIGOCARGO",
       {{"CBO = ", "C.CBO"}}},
      {"ESTAB", "Estab", "TB.CODIGOESTAB", "TB.NOMEESTAB", "ESTAB TB", {{"NOMEFANTASIA = ", "TB.NOMEFANTASIA"}}},
      {"OUTRAEMPEMP", "OutraEmpEmp", "TB.CODIGOOUTEMP", "O.NOMEOUTEMP",
       "OUTRAEMPEMP TB JOIN OUTRAEMPRESA O ON O.CODIGOOUTEMP = TB.CODIGOOUTEMP", {{"FANTOUTEMP = ", "O.FANTOUTEMP"}}},
      {"EVENTOEMP", "EventoEmp", "TB.CODIGOEVENTO", "E.DESCREVENTO",
       "EVENTOEMP TB JOIN EVENTO E ON E.CODIGOEVENTO = TB.CODIGOEVENTO", {{"CODIGOESTRUT = ", "E.CODIGOESTRUT"}}},
      {"LOTACAO", "Lotacao", "TB.CODIGOLOTACAO", "TB.DESCRLOTACAO", "LOTACAO TB", {{"TIPOLOTACAO = ", "TB.TIPOLOTACAO"}}},
      {"HORARIOEMPRESA", "HorarioEmpresa", "TB.CODIGOHORARIO", "H.DESCRHORARIO",
       "HORARIOEMPRESA TB JOIN HORARIO H ON H.CODIGOHORARIO = TB.CODIGOHORARIO",
       {{"DATAINICIAL = ", "TB.DATAINICIAL"}}},
      {"FUNCCONTRATO", "FuncContrato", "TB.CODIGOFUNCCONTR", "P.NOMEFUNC",
       "FUNCCONTRATO TB JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = TB.CODIGOFUNCPESSOA",
       {{"MATRICULAESOCIAL = ", "TB.MATRICULAESOCIAL"}, {" DATAADM = ", "TB.DATAADM"}}},
      {"AFASTAMENTO", "Afastamento", "TB.CODIGOFUNCCONTR", "P.NOMEFUNC",
       "AFASTAMENTO TB JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = TB.CODIGOEMPRESA AND "
       "FC.CODIGOFUNCCONTR = TB.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
       "JOIN SITUACAO S ON S.CODIGOSIT = TB.CODIGOSIT",
       {{"DATAAFAST = ", "TB.DATAAFAST"}, {" TIPOSIT = ", "S.TIPOSIT"}, {" SEQ = ", "TB.SEQ"}},
       true},
  };
  return fontes;
}

std::string Limpo(std::string_view texto) { return LimparString(ApararEspacos(texto), true, true, false); }

std::string TextoDe(const TnField& campo) { return campo.EhNulo() ? std::string() : campo.ComoString(); }

// Every column of the structure's row that is not one of its fixed fields,
// as "NAME = value " in order; "NULL" when there is none.
std::string ComplementoDaLinha(const TEstruturaTabelasConcultaReciboESocial& estrutura) {
  static const std::set<std::string> kCopiados = {"CODIGOEMPRESA", "SEQ",    "RECIBO",        "DATAINICIAL",
                                                  "EVENTO",        "CODIGOEVENTO", "CODIGOCADASTRO"};
  const TnClientDataSet& ds = estrutura.Dataset();
  std::string complemento;
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const TnField& campo = ds.Fields(i);
    const std::string nome = EmMaiusculas(campo.Nome());
    if (kCopiados.count(nome) || nome == EmMaiusculas(estrutura.CampoDescricao()) ||
        nome == EmMaiusculas(estrutura.CampoChave()))
      continue;
    complemento += campo.Nome() + " = " + TextoDe(campo) + " ";
  }
  return complemento.empty() ? "NULL" : complemento;
}

}  // namespace

TnData DataInicialDeMesAno(std::string_view texto) {
  const std::size_t barra = texto.find('/');
  if (barra == std::string_view::npos) return TnData();
  // A part that is no number reads 0, which no month or year is.
  const int mes = InteiroDeTextoOuZero(ApararEspacos(texto.substr(0, barra)));
  const int ano = InteiroDeTextoOuZero(ApararEspacos(texto.substr(barra + 1)));
  return TnData::Validar(ano, mes, 1).value_or(TnData());
}

std::string DescricaoComparavel(std::string_view texto) {
  std::string s(ApararEspacos(texto));
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

bool LocalizarCadastroUnico(TnClientDataSet& cadastros, const TnValor& empresa, std::string_view tabela,
                            std::string_view descricao) {
  const std::string tabelaProcurada = DescricaoComparavel(tabela);
  const std::string descricaoProcurada = DescricaoComparavel(descricao);
  std::optional<TnBookmark> achado;
  int encontrados = 0;
  for (int linha = 0; linha < cadastros.RecordCount() && encontrados < 2; ++linha) {
    cadastros.SetRecNo(linha + 1);
    if (cadastros.FieldByName("CODIGOEMPRESA").ComoString() != empresa.ComoString()) continue;
    if (DescricaoComparavel(TextoDe(cadastros.FieldByName("NOMETABELA"))) != tabelaProcurada) continue;
    if (DescricaoComparavel(TextoDe(cadastros.FieldByName("DESCRICAO"))) != descricaoProcurada) continue;
    ++encontrados;
    achado = cadastros.GetBookmark();
  }
  if (encontrados != 1) return false;
  cadastros.GotoBookmark(*achado);
  return true;
}

TnRuvDPVincularRecibosTransacoes::TnRuvDPVincularRecibosTransacoes() = default;
TnRuvDPVincularRecibosTransacoes::~TnRuvDPVincularRecibosTransacoes() = default;

void TnRuvDPVincularRecibosTransacoes::CriarParametros() {
  TnDMPowerParamcxGrid::CriarParametros();
  Params().AddItemEntrada(kEmpresa, "Empresa", "CODIGOEMPRESA").SetRequired(true);
  Params().AddItemEntrada(kTeveAlteracao, "", "DICSIMNAO").SetVisible(false);
}

void TnRuvDPVincularRecibosTransacoes::AntesConfigurar() {
  TnDMPowerParamcxGrid::AntesConfigurar();
  CriarCampos(AddTab(kGradeVinculados, "Vinculados"), CamposRecibo(true));
  TnClientDataSet& recibos = AddTab(kGradeRecibos, "Recibos");
  CriarCampos(recibos, CamposRecibo(false));
  recibos.SetIndexFieldNames("CODIGOEMPRESA;NOMETABELA");
  TnClientDataSet& cadastros = AddTab(kGradeCadastros, "Cadastros");
  CriarCampos(cadastros, {{"SELECIONADO", {TnTipoCampo::Integer}, " "},
                          {"CODIGOEMPRESA", {TnTipoCampo::SmallInt}, "Cód. Empresa"},
                          {"NOMETABELA", kTexto200, "Tabela"},
                          {"CODIGOCADASTRO", {TnTipoCampo::Integer}, "Código Cadastro"},
                          {"DESCRICAO", kTexto200, "Descrição"},
                          {"COMPLEMENTO", kTexto200, "Complemento"},
                          {"DATAAFAST", {TnTipoCampo::Date}, "Data Afastamento", false},
                          {"SEQ", {TnTipoCampo::Integer}, "Seq", false}});
  cadastros.SetIndexFieldNames("CODIGOEMPRESA;NOMETABELA");
  CriarCampos(recibosExistentes_, {{"CODIGOEMPRESA", {TnTipoCampo::SmallInt}, ""}, {"RECIBO", kTexto200, ""}});
  // Loaded rows carry a complement ("NULL" at least) and marking leaves it:
  // a row posted without one was typed by the person.
  recibos.AfterPost += [this](TnClientDataSet& ds) {
    if (!desmarcandoRegistros_ && ApararEspacos(TextoDe(ds.FieldByName("COMPLEMENTO"))).empty()) reciboDigitado_ = true;
  };
}

void TnRuvDPVincularRecibosTransacoes::ConfigurarCxGrid() {
  TnDMPowerParamcxGrid::ConfigurarCxGrid();
  for (const char* grade : {kGradeVinculados, kGradeRecibos, kGradeCadastros})
    for (int i = 0; i < Tab(grade).FieldCount(); ++i)
      DefinirVisivel(grade, Tab(grade).Fields(i).Nome(), Tab(grade).Fields(i).Visible);
  // Receipts are typed on the left; the links are made, not typed.
  SomenteLeituraExceto(kGradeRecibos, {"SELECIONADO", "CODIGOEMPRESA", "SEQ", "EVENTO", "RECIBO", "DESCRICAO",
                                       "COMPLEMENTO", "DATAINICIAL", "CODIGOEVENTO"});
  SomenteLeituraExceto(kGradeCadastros, {"SELECIONADO"});
  SomenteLeituraExceto(kGradeVinculados, {"SELECIONADO"});
}

void TnRuvDPVincularRecibosTransacoes::CriarEstruturas() {
  estruturas_.clear();
  TnContextoHost& contexto = TnContextoHost::Atual();
  const int empresa = InteiroDeTextoOuZero(GetControlValues(kEmpresa));
  for (const TnTipoEstrutura& t : TiposEstrutura()) {
    std::vector<std::string> tabelas;
    if (auto evento = eSocialRuv(contexto).Evento(empresa, t.evento)) tabelas = evento->GetTabelas();
    estruturas_.push_back(std::make_unique<TEstruturaTabelasConcultaReciboESocial>(
        t.referencia, t.descricao, t.chave, t.evento, CamposEstruturaConsultaRecibo(t.campos), std::move(tabelas)));
  }
}

void TnRuvDPVincularRecibosTransacoes::DepoisConfigurar() {
  TnDMPowerParamcxGrid::DepoisConfigurar();
  SetMsgTreeExibir(true);
  SetControlValues(kTeveAlteracao, "0");
  AddFerramenta({.nome = kFerramentaConciliar, .caption = "Conciliar Transações", .imagem = 39},
                [this] { ConciliarTransacoes(); });
  AddFerramenta({.nome = kFerramentaSalvar, .caption = "Salvar"}, [this] { Gravar(); });
}

// A run replaces both sides and keeps the pairs linked so far (the base
// empties every grid): a new run after a typed receipt loses no link.
void TnRuvDPVincularRecibosTransacoes::Executar() {
  TnClientDataSet& vinculados = Vinculados();
  vinculados.CheckBrowseMode();
  std::vector<TnValores> pares;
  for (int linha = 0; linha < vinculados.RecordCount(); ++linha) {
    TnValores valores;
    for (int campo = 0; campo < vinculados.FieldCount(); ++campo) valores.push_back(vinculados.Valor(linha, campo));
    pares.push_back(std::move(valores));
  }
  TnDMPowerParamcxGrid::Executar();
  for (const TnValores& par : pares) vinculados.AdicionarLinha(par);
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  desmarcandoRegistros_ = true;
  CriarEstruturas();
  Recibos().EsvaziarLinhas();
  Cadastros().EsvaziarLinhas();
  CarregarRecibosExistentes(conexao);
  CarregarRecibosPortal(conexao);
  CarregarCadastros(conexao);
  VincularAutomaticamente();
  desmarcandoRegistros_ = false;
}

void TnRuvDPVincularRecibosTransacoes::CarregarRecibosExistentes(TnDMConexao& conexao) {
  recibosExistentes_.EsvaziarLinhas();
  TnRuvOReplicadorDataset(recibosExistentes_)
      .Replicar(conexao,
                "SELECT ES.CODIGOEMPRESA,  ES.RECIBO FROM ESOCIALTRANSACAO ES WHERE ES.RECIBO IS NOT NULL ORDER BY 1,2 ");
  recibosExistentes_.SetIndexFieldNames("CODIGOEMPRESA;RECIBO");
}

void TnRuvDPVincularRecibosTransacoes::CarregarRecibosPortal(TnDMConexao& conexao) {
  const std::string condicao = FilterInterval("DCR.CODIGOEMPRESA", ApararEspacos(GetControlValues(kEmpresa)));
  std::set<std::pair<std::string, std::string>> existentes;
  for (int i = 0; i < recibosExistentes_.RecordCount(); ++i)
    existentes.emplace(recibosExistentes_.Valor(i, 0).ComoString(), recibosExistentes_.Valor(i, 1).ComoString());
  TnClientDataSet& recibos = Recibos();
  for (auto& estrutura : estruturas_) {
    estrutura->CarregarDataset(conexao, condicao);
    TnClientDataSet& ds = estrutura->Dataset();
    for (ds.First(); !ds.Eof(); ds.Next()) {
      if (TnField* data = ds.FindField("DATAINICIAL")) {
        ds.Edit();
        data->DefinirValor(TnValor(DataInicialDeMesAno(TextoDe(*data))).ComoString());
        ds.Post();
      }
      if (existentes.count({TextoDe(ds.FieldByName("CODIGOEMPRESA")), TextoDe(ds.FieldByName("RECIBO"))})) continue;
      recibos.Append();
      for (const char* campo : {"CODIGOEMPRESA", "SEQ", "RECIBO", "DATAINICIAL", "EVENTO", "CODIGOEVENTO"})
        if (const TnField* origem = ds.FindField(campo); origem && !origem->EhNulo())
          recibos.FieldByName(campo).DefinirTexto(origem->ComoString());
      recibos.FieldByName("DESCRICAO").DefinirValor(Limpo(TextoDe(ds.FieldByName(estrutura->CampoDescricao()))));
      recibos.FieldByName("SELECIONADO").DefinirValor(0);
      recibos.FieldByName("NOMETABELA").DefinirValor(estrutura->PrimeiraTabela());
      recibos.FieldByName("COMPLEMENTO").DefinirValor(ComplementoDaLinha(*estrutura));
      recibos.Post();
    }
  }
}

void TnRuvDPVincularRecibosTransacoes::CarregarCadastros(TnDMConexao& conexao) {
  const std::string condicao = " WHERE " + FilterInterval("TB.CODIGOEMPRESA", GetControlValues(kEmpresa), false);
  TnClientDataSet& cadastros = Cadastros();
  for (const TnFonteCadastro& fonte : FontesCadastro()) {
    std::string sql = "SELECT TB.CODIGOEMPRESA, " + std::string(fonte.codigo) + " AS CODIGOCADASTRO, UPPER(" +
                      fonte.descricao + ") AS DESCRICAO";
    for (std::size_t i = 0; i < fonte.complemento.size(); ++i)
      sql += ", " + std::string(fonte.complemento[i].second) + " AS C" + std::to_string(i);
    if (fonte.afastamento) sql += ", TB.DATAAFAST AS DATAAFAST, TB.SEQ AS SEQ";
    sql += " FROM " + std::string(fonte.juncoes) + condicao;
    auto linhas = conexao.Abrir(sql);
    for (linhas->First(); !linhas->Eof(); linhas->Next()) {
      std::string complemento;
      for (std::size_t i = 0; i < fonte.complemento.size(); ++i)
        complemento += fonte.complemento[i].first + TextoDe(linhas->FieldByName("C" + std::to_string(i)));
      cadastros.Append();
      cadastros.FieldByName("SELECIONADO").DefinirValor(0);
      cadastros.FieldByName("CODIGOEMPRESA").DefinirValor(linhas->FieldByName("CODIGOEMPRESA").Valor());
      cadastros.FieldByName("NOMETABELA").DefinirValor(std::string(fonte.tabela));
      cadastros.FieldByName("CODIGOCADASTRO").DefinirValor(linhas->FieldByName("CODIGOCADASTRO").Valor());
      const std::string descricao = TextoDe(linhas->FieldByName("DESCRICAO"));
      const std::string limpa = Limpo(descricao);
      cadastros.FieldByName("DESCRICAO").DefinirValor(limpa != ApararEspacos(descricao) ? limpa : descricao);
      cadastros.FieldByName("COMPLEMENTO").DefinirValor(complemento);
      if (fonte.afastamento) {
        cadastros.FieldByName("DATAAFAST").DefinirValor(linhas->FieldByName("DATAAFAST").Valor());
        cadastros.FieldByName("SEQ").DefinirValor(linhas->FieldByName("SEQ").Valor());
      }
      cadastros.Post();
    }
  }
}

void TnRuvDPVincularRecibosTransacoes::VincularAutomaticamente() {
  TnClientDataSet& recibos = Recibos();
  TnClientDataSet& cadastros = Cadastros();
  for (int linha = 1; linha <= recibos.RecordCount(); ++linha) {
    recibos.SetRecNo(linha);
    if (!LocalizarCadastroUnico(cadastros, recibos.FieldByName("CODIGOEMPRESA").Valor(),
                                TextoDe(recibos.FieldByName("NOMETABELA")), TextoDe(recibos.FieldByName("DESCRICAO"))))
      continue;
    VincularAtuais();
  }
}

void TnRuvDPVincularRecibosTransacoes::VincularAtuais() {
  TnClientDataSet& recibos = Recibos();
  TnClientDataSet& cadastros = Cadastros();
  TnClientDataSet& vinculados = Vinculados();
  for (TnClientDataSet* lado : {&recibos, &cadastros}) {
    lado->Edit();
    lado->FieldByName("SELECIONADO").DefinirValor(1);
    lado->Post();
  }
  vinculados.Append();
  for (int i = 0; i < recibos.FieldCount(); ++i)
    if (TnField* destino = vinculados.FindField(recibos.Fields(i).Nome()); destino && !recibos.Fields(i).EhNulo())
      destino->DefinirValor(recibos.Fields(i).Valor());
  vinculados.FieldByName("CODIGOCADASTRO").DefinirValor(cadastros.FieldByName("CODIGOCADASTRO").Valor());
  if (ApararEspacos(TextoDe(vinculados.FieldByName("COMPLEMENTO"))).empty())
    vinculados.FieldByName("COMPLEMENTO").DefinirValor(cadastros.FieldByName("COMPLEMENTO").Valor());
  if (TextoDe(recibos.FieldByName("EVENTO")) == kAfastamento) {
    vinculados.FieldByName("SEQ").DefinirValor(cadastros.FieldByName("SEQ").Valor());
    vinculados.FieldByName("DATAAFAST").DefinirValor(cadastros.FieldByName("DATAAFAST").Valor());
  }
  vinculados.Post();
  SetControlValues(kTeveAlteracao, "1");
}

void TnRuvDPVincularRecibosTransacoes::ConciliarTransacoes() {
  if (Recibos().IsEmpty() || Cadastros().IsEmpty()) return;
  if (auto* form = dynamic_cast<IVincularRecibosTransacoesInterface*>(Formulario()))
    form->SincronizarRegistrosFocados();
  VincularAtuais();
}

void TnRuvDPVincularRecibosTransacoes::EditarCelula(std::string_view grade, int linha, std::string_view campo,
                                                    const std::string& texto) {
  TnDMPowerParamcxGrid::EditarCelula(grade, linha, campo, texto);
  if (std::exchange(reciboDigitado_, false)) GravarReciboDigitado();
}

void TnRuvDPVincularRecibosTransacoes::IncluirLinha(std::string_view grade,
                                                    const std::vector<std::pair<std::string, std::string>>& valores) {
  TnDMPowerParamcxGrid::IncluirLinha(grade, valores);
  if (std::exchange(reciboDigitado_, false)) GravarReciboDigitado();
}

void TnRuvDPVincularRecibosTransacoes::GravarReciboDigitado() {
  TnClientDataSet& recibos = Recibos();
  const std::string recibo(ApararEspacos(TextoDe(recibos.FieldByName("RECIBO"))));
  const std::string referencia(ApararEspacos(TextoDe(recibos.FieldByName("EVENTO"))));
  const TnLeiauteConsultaPortal* leiaute = LeiauteConsultaPortal(referencia);
  auto consulta = CriarConsultaPortaleSocial(referencia, recibos.FieldByName("CODIGOEMPRESA").ComoInteger());
  if (!leiaute || !consulta)
    throw EnField("EVENTO", "O recibo " + recibo + " é de \"" + referencia +
                                "\", que não tem consulta de recibos do portal; nada foi gravado.");
  std::vector<std::string> valores(static_cast<std::size_t>(leiaute->TamanhoLinha()), "NULL");
  valores[static_cast<std::size_t>(leiaute->posicaoRecibo)] = recibo;
  valores[static_cast<std::size_t>(leiaute->posicaoDescricao)] = TextoDe(recibos.FieldByName("DESCRICAO"));
  try {
    consulta->AdicionarLinha(valores);
  } catch (const EConsultaPortal& e) {
    throw EnField("RECIBO", "O recibo " + recibo + " não foi gravado: " + e.what());
  }
  consulta->Gravar();
  Executar();
}

namespace {

// The layer records in data-import mode for the scope's life, whatever happens.
class TnModoImportacao {
 public:
  explicit TnModoImportacao(TnESocial& esocial) : esocial_(esocial) { esocial_.SetEhImportacaoDados(true); }
  ~TnModoImportacao() { esocial_.SetEhImportacaoDados(false); }
  TnModoImportacao(const TnModoImportacao&) = delete;
  TnModoImportacao& operator=(const TnModoImportacao&) = delete;

 private:
  TnESocial& esocial_;
};

}  // namespace

bool TnRuvDPVincularRecibosTransacoes::Gravar() {
  if (nMessageDlg(kPerguntaSalvarAlteracoes, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) return false;
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  TnClientDataSet& vinculados = Vinculados();
  for (int linha = 1; linha <= vinculados.RecordCount(); ++linha) {
    vinculados.SetRecNo(linha);
    const std::string evento = TextoDe(vinculados.FieldByName("EVENTO"));
    for (auto& estrutura : estruturas_) {
      if (estrutura->Referencia() != evento) continue;
      try {
        EmTransacao(conexao, [&] { GravarPar(conexao, *estrutura); });
      } catch (const std::exception& e) {
        nShowMessage("Ocorreu um erro ao gerar a transação de " + estrutura->Referencia() + " da tabela " +
                     estrutura->PrimeiraTabela() + "\r" + e.what() + "\r" +
                     " Verifique se existe um tipo de vínculo válido para os tipos de contrato ou execute as "
                     "auditorias. ");
      }
      vinculados.SetRecNo(linha);
    }
  }
  return true;
}

void TnRuvDPVincularRecibosTransacoes::GravarPar(TnDMConexao& conexao, TEstruturaTabelasConcultaReciboESocial& estrutura) {
  TnClientDataSet& vinculado = Vinculados();
  const std::string recibo = TextoDe(vinculado.FieldByName("RECIBO"));
  TnClientDataSet& ds = estrutura.Dataset();
  if (!ds.Locate("RECIBO", {TnValor(recibo)}))
    throw std::runtime_error("O recibo " + recibo + " não está entre os recibos carregados de " +
                             estrutura.Referencia() + "; nada foi gravado.");
  ds.Edit();
  ds.FieldByName(estrutura.CampoChave()).DefinirValor(vinculado.FieldByName("CODIGOCADASTRO").Valor());
  ds.FieldByName("CODIGOCADASTRO").DefinirValor(vinculado.FieldByName("CODIGOCADASTRO").Valor());
  if (estrutura.Referencia() == kAfastamento) {
    ds.FieldByName("SEQ").DefinirValor(vinculado.FieldByName("SEQ").Valor());
    ds.FieldByName("DATAAFAST").DefinirValor(vinculado.FieldByName("DATAAFAST").Valor());
  }
  ds.Post();
  TnESocial& esocial = eSocialRuv(TnContextoHost::Atual());
  TnModoImportacao modo(esocial);
  // A receipt some transaction already carries was recorded before.
  if (!conexao.Abrir("SELECT 1 FROM ESOCIALTRANSACAO WHERE RECIBO = :RECIBO", {{"RECIBO", recibo}}, 1)->IsEmpty())
    return;
  const bool retificado = TextoDe(ds.FieldByName("COMPLEMENTO")).find("Retificado") != std::string::npos;
  GravarOperacao(esocial, vinculado.FieldByName("CODIGOEMPRESA").ComoInteger(), estrutura.PrimeiraTabela(),
                 estrutura.CodigoEvento(), kOrigemImportacaoRecibo, ds,
                 retificado ? kOperacaoRetificacao : kOperacaoInclusao, 0);
}

}  // namespace corvane

namespace nRuvDPVincularRecibosTransacoes_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPVincularRecibosTransacoes>(corvane::kFatos));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPVincularRecibosTransacoes_U
