#include "nGerentecxGrid_U.h"

#include <cstdint>
#include <utility>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nTextoCampo_U.h"

namespace report {

using namespace fw;

namespace {

bool Numerico(const TnField& campo) {
  switch (campo.DataType()) {
    case TnTipoCampo::SmallInt:
    case TnTipoCampo::Integer:
    case TnTipoCampo::LargeInt:
    case TnTipoCampo::Float:
    case TnTipoCampo::FMTBCD:
      return true;
    default:
      return false;
  }
}

// The numeric fields among those named, in their order.
std::vector<const TnField*> CamposSomados(const TnClientDataSet& dados, const std::vector<std::string>& nomes) {
  std::vector<const TnField*> campos;
  for (const std::string& nome : nomes)
    if (const TnField& f = dados.FieldByName(nome); Numerico(f)) campos.push_back(&f);
  return campos;
}

// The sum in the field's own kind: whole numbers, exact decimals, floats.
TnValor Soma(const TnClientDataSet& dados, const TnField& campo, const std::vector<int>& linhas) {
  TnDecimal exata;
  double flutuante = 0;
  std::int64_t inteira = 0;
  for (int linha : linhas) {
    const TnValor v = dados.Valor(linha, campo.Indice());
    if (v.EhNulo()) continue;
    if (campo.DataType() == TnTipoCampo::FMTBCD)
      exata = exata + v.ComoDecimal();
    else if (campo.DataType() == TnTipoCampo::Float)
      flutuante += v.ComoDouble();
    else
      inteira += v.ComoInt64();
  }
  if (campo.DataType() == TnTipoCampo::FMTBCD) return exata;
  if (campo.DataType() == TnTipoCampo::Float) return flutuante;
  return inteira;
}

std::vector<std::pair<std::string, std::string>> Somar(const TnClientDataSet& dados,
                                                       const std::vector<const TnField*>& campos,
                                                       const std::vector<int>& linhas) {
  std::vector<std::pair<std::string, std::string>> somas;
  for (const TnField* f : campos) somas.emplace_back(f->Nome(), TextoExibido(*f, Soma(dados, *f, linhas)));
  return somas;
}

}  // namespace

void TnGerentecxGrid::CriarColunasSomatoriasNoRodapeParaFieldsNumericos(std::vector<std::string> campos) {
  rodape_ = std::move(campos);
}

void TnGerentecxGrid::CriarColunasSomatoriasNoRodapeDeGrupoParaFieldsNumericos(std::vector<std::string> campos) {
  rodapeGrupo_ = std::move(campos);
}

void TnGerentecxGrid::CriarGrupoPelosCampos(std::vector<std::string> campos) { agrupar_ = std::move(campos); }

TnTotaisGrade TnGerentecxGrid::Totais(const TnClientDataSet& dados) const {
  TnTotaisGrade totais;
  totais.expandido = expandido_;
  std::vector<int> todas;
  for (int i = 0; i < dados.RecordCount(); ++i) todas.push_back(i);
  totais.somas = Somar(dados, CamposSomados(dados, rodape_), todas);
  if (agrupar_.empty()) return totais;
  std::vector<const TnField*> chaves;
  for (const std::string& nome : agrupar_) chaves.push_back(&dados.FieldByName(nome));
  for (int i : todas) {
    std::string legenda;
    for (const TnField* f : chaves)
      legenda += (legenda.empty() ? "" : "; ") + f->Rotulo() + ": " + TextoExibido(*f, dados.Valor(i, f->Indice()));
    TnGrupoGrade* grupo = nullptr;
    for (TnGrupoGrade& g : totais.grupos)
      if (g.legenda == legenda) grupo = &g;
    if (!grupo) grupo = &totais.grupos.emplace_back(TnGrupoGrade{.legenda = legenda});
    grupo->linhas.push_back(i);
  }
  const std::vector<const TnField*> somadosGrupo = CamposSomados(dados, rodapeGrupo_);
  for (TnGrupoGrade& g : totais.grupos) g.somas = Somar(dados, somadosGrupo, g.linhas);
  return totais;
}

}  // namespace report
