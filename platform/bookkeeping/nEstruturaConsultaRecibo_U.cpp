#include "nEstruturaConsultaRecibo_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

std::vector<TEstruturaCampoCds> CamposEstruturaConsultaRecibo(std::vector<TEstruturaCampoCds> camposDoTipo) {
  std::vector<TEstruturaCampoCds> campos = {
      {"CODIGOEMPRESA", TnTipoCampo::Integer, 0, true}, {"SEQ", TnTipoCampo::SmallInt, 0, false},
      {"EVENTO", TnTipoCampo::String, 200, false},      {"CODIGOEVENTO", TnTipoCampo::String, 200, false},
      {"CODIGOCADASTRO", TnTipoCampo::Integer, 0, true}, {"RECIBO", TnTipoCampo::String, 200, false},
      {"DATAENVIO", TnTipoCampo::String, 200, false}};
  for (TEstruturaCampoCds& c : camposDoTipo) campos.push_back(std::move(c));
  campos.push_back({"COMPLEMENTO", TnTipoCampo::String, 200, false});
  return campos;
}

TEstruturaTabelasConcultaReciboESocial::TEstruturaTabelasConcultaReciboESocial(
    std::string referencia, std::string campoDescricao, std::string campoChave, std::string codigoEvento,
    std::vector<TEstruturaCampoCds> campos, std::vector<std::string> tabelas)
    : referencia_(std::move(referencia)),
      campoDescricao_(std::move(campoDescricao)),
      campoChave_(std::move(campoChave)),
      codigoEvento_(std::move(codigoEvento)),
      campos_(std::move(campos)),
      tabelas_(std::move(tabelas)),
      dataset_(std::make_unique<TnClientDataSet>()) {
  bool temInicioValidade = false;
  for (const TEstruturaCampoCds& c : campos_) {
    const bool comTamanho = c.tipo == TnTipoCampo::String || c.tipo == TnTipoCampo::FixedChar;
    dataset_->AdicionarCampo(c.nome, TnDefTipo{c.tipo, comTamanho ? c.tamanho : 0});
    temInicioValidade = temInicioValidade || c.nome == "INICIOVALIDADE";
  }
  // The validity's month and year ("mm/yyyy") of the table events, as the
  // screens read the period a receipt starts.
  if (temInicioValidade) dataset_->AdicionarCampo("DATAINICIAL", TnDefTipo{TnTipoCampo::String, 200});
  dataset_->CreateDataSet();
}

TEstruturaTabelasConcultaReciboESocial::~TEstruturaTabelasConcultaReciboESocial() = default;

void TEstruturaTabelasConcultaReciboESocial::CarregarDataset(TnDMConexao& conexao, const std::string& condicao,
                                                            const TnParametros& parametros) {
  TnParametros p = parametros;
  p.Adicionar("REFERENCIACONSULTA", referencia_);
  auto origem = conexao.Abrir(
      "SELECT DCR.* FROM ESOCIALCONSULTARECIBO DCR WHERE DCR.REFERENCIA = :REFERENCIACONSULTA" + condicao +
          " ORDER BY DCR.CODIGOEMPRESA, DCR.SEQ",
      p);
  TnClientDataSet& ds = *dataset_;
  ds.EsvaziarLinhas();
  for (origem->First(); !origem->Eof(); origem->Next()) {
    ds.Append();
    for (int i = 0; i < ds.FieldCount(); ++i) {
      TnField& campo = ds.Fields(i);
      const std::string nome = EmMaiusculas(campo.Nome());
      if (nome == "EVENTO") {
        campo.DefinirValor(referencia_);
      } else if (nome == "CODIGOEVENTO") {
        campo.DefinirValor(codigoEvento_);
      } else if (nome == "DATAENVIO") {
        campo.DefinirValor(origem->FieldByName("DATAEVENTO").Valor());
      } else if (nome == "DATAINICIAL") {
        campo.DefinirValor(origem->FieldByName("INICIOVALIDADE").Valor());
      } else if (nome == "CODIGOCADASTRO" || nome == EmMaiusculas(campoChave_)) {
        continue;
      } else if (const TnField* coluna = origem->FindField(nome); coluna && !coluna->EhNulo()) {
        campo.DefinirValor(coluna->Valor());
      }
    }
    ds.Post();
  }
  ds.First();
}

int TnRuvOReplicadorDataset::Replicar(TnDMConexao& conexao, std::string_view sql, const TnParametros& parametros) {
  auto origem = conexao.Abrir(sql, parametros);
  TnClientDataSet& destino = *destino_;
  std::vector<std::pair<int, int>> pares;  // target field, source column
  for (int i = 0; i < destino.FieldCount(); ++i)
    for (int j = 0; j < origem->FieldCount(); ++j)
      if (IguaisSemCaixa(destino.Fields(i).Nome(), origem->Fields(j).Nome())) {
        pares.emplace_back(i, j);
        break;
      }
  int linhas = 0;
  for (origem->First(); !origem->Eof(); origem->Next()) {
    destino.Append();
    for (const auto& [i, j] : pares)
      if (!origem->Fields(j).EhNulo()) destino.Fields(i).DefinirValor(origem->Fields(j).Valor());
    destino.Post();
    ++linhas;
  }
  return linhas;
}

}  // namespace bookkeeping
