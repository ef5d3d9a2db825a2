#include "nDatasDesconsiderarRecibo_U.h"

#include <stdexcept>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"

#include "nRegrasReciboFerias_U.h"

namespace corvane {

using namespace fw;

namespace {

bool DataVazia(const TnField& f) { return f.EhNulo() || f.ComoData().EhZero(); }

}  // namespace

std::string TextoDataDesconsiderarFora(TnData data) {
  return std::string(kMsgDataDesconsiderarFora1) + data.ParaTextoBR() + kMsgDataDesconsiderarFora2;
}

TnDatasDesconsiderarRecibo::TnDatasDesconsiderarRecibo(TnDMClientDataSet& modulo) : modulo_(modulo) {
  grade_.Name = "cdsDatasDesconsiderar";
  grade_.AdicionarCampo("DATA", {TnTipoCampo::Date}).DisplayLabel = kLegendaGradeDatasDesconsiderar;
  grade_.CreateDataSet();
  LigarGrade();
  // A new receipt starts without dates (the grid follows the row at the cursor).
  ligNovoRecibo_ = modulo_.nClientDataSet().AfterInsert += [this](TnClientDataSet&) { LimparDiasDesconsiderar(); };
}

TnDatasDesconsiderarRecibo::~TnDatasDesconsiderarRecibo() {
  modulo_.nClientDataSet().AfterInsert.Remover(ligNovoRecibo_);
  DesligarGrade();
}

// The web client edits the rows itself, through the detail module: the
// receipt has no grid of them there.
bool TnDatasDesconsiderarRecibo::TemGrade() const {
  return !semGrade && !(modulo_.Web() || modulo_.Cloud() || EhCloud());
}

void TnDatasDesconsiderarRecibo::LigarGrade() {
  if (ligado_) return;
  ligPost_ = grade_.AfterPost += [this](TnClientDataSet&) { AoGravarDataDesconsiderar(); };
  ligEdit_ = grade_.AfterEdit += [this](TnClientDataSet&) { AoEditarDataDesconsiderar(); };
  ligDelete_ = grade_.AfterDelete += [this](TnClientDataSet&) { AoExcluirDataDesconsiderar(); };
  ligado_ = true;
}

void TnDatasDesconsiderarRecibo::DesligarGrade() {
  if (!ligado_) return;
  grade_.AfterPost.Remover(ligPost_);
  grade_.AfterEdit.Remover(ligEdit_);
  grade_.AfterDelete.Remover(ligDelete_);
  ligado_ = false;
}

int TnDatasDesconsiderarRecibo::DiasAbono() const {
  const TnField* f = modulo_.nClientDataSet().FindField("DIASABONO");
  return f == nullptr || f->EhNulo() ? 0 : f->ComoInteger();
}

// ---------------------------------------------------------------- the list

const std::vector<TnData>& TnDatasDesconsiderarRecibo::ListaDatasDesconsiderar() {
  // The schedule's dates not written yet are the receipt's until its save.
  if (modulo_.Cloud() && !importadas_) {
    const TnClientDataSet& ds = modulo_.nClientDataSet();
    auto data = [&](const char* nome) {
      const TnField& f = ds.FieldByName(nome);
      return f.EhNulo() ? TnData() : f.ComoData();
    };
    const TnField& seq = ds.FieldByName("SEQRECIBOFERIAS");
    if (!ds.FieldByName("CODIGOEMPRESA").EhNulo() && !ds.FieldByName("CODIGOFUNCCONTR").EhNulo())
      datas_ = payroll::ControleDatasFeriasUtil().PegarDatasDesconsiderarRecibo(
          ds.FieldByName("CODIGOEMPRESA").ComoInteger(), ds.FieldByName("CODIGOFUNCCONTR").ComoInteger(),
          data("DATAINICIAL"), data("DATAINICIALFERIAS"), seq.EhNulo() ? 1 : seq.ComoInteger());
  }
  return datas_;
}

void TnDatasDesconsiderarRecibo::DefinirDatasDesconsiderar(std::vector<TnData> datas) { datas_ = std::move(datas); }

int TnDatasDesconsiderarRecibo::Quantidade() const { return static_cast<int>(datas_.size()); }

// ---------------------------------------------------------------- the grid

// The stored rows of the receipt at the cursor; the after-post handler stays
// off meanwhile (the rows are the receipt's, not the person's edits) and is
// put back also on error.
void TnDatasDesconsiderarRecibo::CarregarDiasDesconsiderar() {
  const TnGradeDesligada desligada(*this);
  grade_.EsvaziarLinhas();
  datas_.clear();
  importadas_.reset();
  const TnClientDataSet& ds = modulo_.nClientDataSet();
  if (!ds.Active() || ds.IsEmpty()) return;
  auto valor = [&](const char* nome) { return ds.FieldByName(nome).Valor(); };
  if (valor("CODIGOEMPRESA").EhNulo() || valor("CODIGOFUNCCONTR").EhNulo() || valor("DATAINICIAL").EhNulo() ||
      valor("DATAINICIALFERIAS").EhNulo())
    return;
  TnValor seq = valor("SEQRECIBOFERIAS");
  std::unique_ptr<TnClientDataSet> cur = ExecutarSQL(
      kSQLDatasDesconsiderarRecibo, TnParametros{{"CodigoEmpresa", valor("CODIGOEMPRESA")},
                                                 {"CodigoFuncContr", valor("CODIGOFUNCCONTR")},
                                                 {"DataInicial", valor("DATAINICIAL")},
                                                 {"DataInicialFerias", valor("DATAINICIALFERIAS")},
                                                 {"SeqReciboFerias", seq.EhNulo() ? TnValor(1) : seq}});
  datas_.reserve(static_cast<std::size_t>(cur->RecordCount()));
  for (cur->First(); !cur->Eof(); cur->Next()) {
    TnData d = cur->FieldByName("DATA").ComoData();
    grade_.Append();
    grade_.FieldByName("DATA").DefinirValor(d);
    grade_.Post();
    datas_.push_back(d);
  }
  grade_.MergeChangeLog();
  DestruirSQL(cur);
}

// Without a grid the list is the receipt's own (the schedule's dates it
// took over, or the stored ones the web client reads).
void TnDatasDesconsiderarRecibo::AtualizarDatasDesconsiderar() {
  if (!TemGrade()) return;
  grade_.CheckBrowseMode();
  const TnGradeDesligada desligada(*this);
  RemoverDatasVazias();
  datas_.assign(static_cast<std::size_t>(grade_.RecordCount()), TnData());
  std::size_t i = 0;
  for (grade_.First(); !grade_.Eof(); grade_.Next()) datas_[i++] = grade_.FieldByName("DATA").ComoData();
}

void TnDatasDesconsiderarRecibo::RemoverDatasVazias() {
  grade_.First();
  while (!grade_.Eof()) {
    if (DataVazia(grade_.FieldByName("DATA")))
      grade_.Delete();
    else
      grade_.Next();
  }
}

void TnDatasDesconsiderarRecibo::LimparDiasDesconsiderar() {
  DesligarGrade();
  grade_.EsvaziarLinhas();
  LigarGrade();
  datas_.clear();
  importadas_.reset();
}

// ---------------------------------------------------------------- the schedule's dates

std::vector<TnData> TnDatasDesconsiderarRecibo::DatasProgramacao() const {
  const TnClientDataSet& ds = modulo_.nClientDataSet();
  auto valor = [&](const char* nome) { return ds.FieldByName(nome).Valor(); };
  for (const char* c : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "DATAINICIALFERIAS"})
    if (valor(c).EhNulo()) return {};
  const TnValor seq = valor("SEQRECIBOFERIAS");
  std::unique_ptr<TnClientDataSet> cur = ExecutarSQL(
      kSQLDatasDesconsiderarProgramacao, TnParametros{{"CodigoEmpresa", valor("CODIGOEMPRESA")},
                                                      {"CodigoFuncContr", valor("CODIGOFUNCCONTR")},
                                                      {"DataInicial", valor("DATAINICIAL")},
                                                      {"InicProgFerias", valor("DATAINICIALFERIAS")},
                                                      {"SeqReciboFerias", seq.EhNulo() ? TnValor(1) : seq}});
  std::vector<TnData> datas;
  for (cur->First(); !cur->Eof(); cur->Next())
    if (!DataVazia(cur->FieldByName("DATA"))) datas.push_back(cur->FieldByName("DATA").ComoData());
  DestruirSQL(cur);
  return datas;
}

int TnDatasDesconsiderarRecibo::ImportarDatasProgramacao(TnData inicio, TnData fim) {
  const std::vector<TnData> datas = DatasProgramacao();
  // The end may already be lengthened by the dates the receipt counts.
  const int antes = payroll::ControleDatasFeriasUtil().PegarDiasDesconsiderar(ListaDatasDesconsiderar(), TnData());
  const TnData limite = fim.SomarDias(antes);
  for (const TnData d : datas)
    if (d < inicio || d > limite) throw std::runtime_error(TextoDataDesconsiderarFora(d));
  if (TemGrade()) {
    const TnGradeDesligada desligada(*this);
    grade_.EsvaziarLinhas();
    try {
      for (const TnData d : datas) {
        grade_.Append();
        grade_.FieldByName("DATA").DefinirValor(d);
        grade_.Post();
      }
    } catch (const std::exception& e) {
      throw std::runtime_error(std::string(kMsgErroInsercaoDatasDesconsiderar) + "\r\n" + e.what());
    }
    importadas_.reset();
  } else if (!semGrade) {
    importadas_ = datas;
  }
  datas_ = datas;
  return payroll::ControleDatasFeriasUtil().PegarDiasDesconsiderar(datas_, TnData());
}

// In transaction 1: nested in the receipt's save when that is open, so that
// a failed rewrite undoes the receipt too.
void TnDatasDesconsiderarRecibo::GravarDatasDesconsiderar() {
  if (semGrade || (!TemGrade() && !importadas_)) return;
  if (TemGrade()) grade_.CheckBrowseMode();
  const TnClientDataSet& ds = modulo_.nClientDataSet();
  auto valor = [&](const char* nome) { return ds.FieldByName(nome).Valor(); };
  TnValor seq = valor("SEQRECIBOFERIAS");
  TnParametros chave{{"CodigoEmpresa", valor("CODIGOEMPRESA")},
                     {"CodigoFuncContr", valor("CODIGOFUNCCONTR")},
                     {"DataInicial", valor("DATAINICIAL")},
                     {"DataInicialFerias", valor("DATAINICIALFERIAS")},
                     {"SeqReciboFerias", seq.EhNulo() ? TnValor(1) : seq}};
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  conexao.StartTransaction(1);
  try {
    ExecutarSQLDireto(conexao, kSQLExcluirDatasDesconsiderarRecibo, chave);
    auto inserir = [&](TnData data) {
      TnParametros linha = chave;
      linha.Adicionar("Data", data);
      ExecutarSQLDireto(conexao, kSQLInserirDataDesconsiderarRecibo, linha);
    };
    if (TemGrade()) {
      const TnGradeDesligada desligada(*this);
      RemoverDatasVazias();
      for (grade_.First(); !grade_.Eof(); grade_.Next()) inserir(grade_.FieldByName("DATA").ComoData());
    } else {
      for (const TnData d : *importadas_) inserir(d);
    }
    conexao.Commit(1);
    importadas_.reset();
  } catch (...) {
    conexao.RollBack(1);
    throw;
  }
}

// ---------------------------------------------------------------- grid handlers

void TnDatasDesconsiderarRecibo::AoGravarDataDesconsiderar() {
  if (Acoes.colocarEmEdicao) Acoes.colocarEmEdicao();
  AtualizarDatasDesconsiderar();
  if (Acoes.configurarDiasFerias) Acoes.configurarDiasFerias();
  if (DiasAbono() > 0 && Acoes.atualizarAbono) Acoes.atualizarAbono();
}

void TnDatasDesconsiderarRecibo::AoEditarDataDesconsiderar() {
  if (Acoes.colocarEmEdicao) Acoes.colocarEmEdicao();
  if (DiasAbono() > 0 && Acoes.atualizarAbono) Acoes.atualizarAbono();
}

void TnDatasDesconsiderarRecibo::AoExcluirDataDesconsiderar() {
  if (Acoes.colocarEmEdicao) Acoes.colocarEmEdicao();
  AtualizarDatasDesconsiderar();
  if (Acoes.configurarDiasFerias) Acoes.configurarDiasFerias();
  if (DiasAbono() > 0 && Acoes.calcularDataAbono) Acoes.calcularDataAbono();
}

}  // namespace corvane
